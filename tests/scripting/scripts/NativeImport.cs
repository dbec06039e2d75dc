using System.Runtime.InteropServices;

namespace ScriptTests
{
    // A call into a native library, as a hostile game would declare one: the image check
    // counts such declarations (it is never called).
    public static class NativeImport
    {
        [DllImport("libc", EntryPoint = "getpid")]
        public static extern int ProcessId();
    }
}
