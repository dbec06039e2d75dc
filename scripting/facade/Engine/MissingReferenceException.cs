namespace Engine
{
    // Thrown when a script uses an engine object that was destroyed.
    /// <summary>Thrown when a script uses an engine object (or a live part of one) that has been destroyed.</summary>
    public class MissingReferenceException : global::System.NullReferenceException
    {
        public MissingReferenceException() { }
        /// <summary>The exception with the message.</summary>
        public MissingReferenceException(string message) : base(message) { }
    }
}
