namespace Engine
{
    // Thrown when a script uses an engine object that was destroyed.
    public class MissingReferenceException : global::System.NullReferenceException
    {
        public MissingReferenceException() { }
        public MissingReferenceException(string message) : base(message) { }
    }
}
