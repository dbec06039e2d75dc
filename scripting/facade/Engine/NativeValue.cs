namespace Engine
{
    // A script object that owns a native value (a routine handle, an asynchronous
    // operation, a coded stream); the engine frees the value when the object is finalized.
    public abstract partial class NativeValue
    {
        internal global::System.IntPtr m_native;

        ~NativeValue()
        {
            if (m_native != global::System.IntPtr.Zero) ReleaseNative(this);
        }
    }
}
