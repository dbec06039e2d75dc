namespace Engine
{
    // Entered by the engine, in place of the next instruction of a script call that ran past
    // the script time limit and was not stopped by the runtime's abort (the abort is still
    // waiting for a point the script never reaches). It asks for the abort afresh from inside
    // script code, where the runtime raises it at once. It never returns: the code it was
    // entered from is left through the exception.
    internal static class ScriptCallStop
    {
        internal static void Now()
        {
            var thread = global::System.Threading.Thread.CurrentThread;
            if ((thread.ThreadState & global::System.Threading.ThreadState.AbortRequested) != 0)
                global::System.Threading.Thread.ResetAbort();
            thread.Abort();
            for (;;) global::System.Threading.Thread.Sleep(1);
        }
    }
}
