namespace Engine
{
    // A routine started with StartCoroutine; yield it to wait until that routine ends.
    public sealed partial class Coroutine : NativeValue
    {
        private Coroutine() { }
    }

    // Yield it to resume after the given game time.
    public sealed class WaitForSeconds
    {
        internal float m_Seconds;
        public WaitForSeconds(float seconds) { m_Seconds = seconds; }
    }

    // Yield it to resume at the end of the frame.
    public sealed class WaitForEndOfFrame
    {
    }

    // An operation that completes in a later frame; yield it to wait for it.
    public partial class AsyncOperation : NativeValue
    {
        internal AsyncOperation() { }
    }
}
