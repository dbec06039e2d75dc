namespace PostEffect
{
    public partial class PostEffectMask
    {
        // How the mask's shapes draw when they do not bring options of their own: one set is
        // shared by the mask and whoever holds it, so a change shows in the next frame.
        public sealed partial class RendererOptions : global::Engine.NativeValue
        {
            public RendererOptions() { Attach(this); }
        }
    }
}
