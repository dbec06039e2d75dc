namespace Engine
{
    // A routine started with StartCoroutine; yield it to wait until that routine ends.
    /// <summary>A routine started with StartCoroutine; yield it from another routine to wait until it ends, or
    /// pass it to StopCoroutine.</summary>
    public sealed partial class Coroutine : NativeValue
    {
        private Coroutine() { }
    }

    // Yield it to resume after the given game time.
    /// <summary>Yield it from a routine to resume after the given seconds of game time; even 0 resumes in a later
    /// frame.</summary>
    public sealed class WaitForSeconds
    {
        internal float m_Seconds;
        /// <summary>A wait of the given seconds of game time.</summary>
        public WaitForSeconds(float seconds) { m_Seconds = seconds; }
    }

    // Yield it to resume at the end of the frame.
    /// <summary>Yield it from a routine to resume at the end of the current frame, after everything has been
    /// drawn.</summary>
    public sealed class WaitForEndOfFrame
    {
    }

    // An operation that completes in a later frame; yield it to wait for it.
    public partial class AsyncOperation : NativeValue
    {
        internal AsyncOperation() { }
    }
}
