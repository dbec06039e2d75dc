namespace kyFramework
{
    public sealed partial class ky_tweener : global::Engine.NativeValue
    {
        public ky_tweener() { Attach(this); }
    }
}
