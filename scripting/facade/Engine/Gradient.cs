using System.Runtime.InteropServices;

namespace Engine
{
    // A colour key of a gradient: the colour at a time in [0, 1].
    [StructLayout(LayoutKind.Sequential)]
    public struct GradientColorKey
    {
        public Color color;
        public float time;

        public GradientColorKey(Color col, float time)
        {
            color = col;
            this.time = time;
        }
    }

    // An alpha key of a gradient: the alpha at a time in [0, 1].
    [StructLayout(LayoutKind.Sequential)]
    public struct GradientAlphaKey
    {
        public float alpha;
        public float time;

        public GradientAlphaKey(float alpha, float time)
        {
            this.alpha = alpha;
            this.time = time;
        }
    }

    // A colour gradient over t in [0, 1] (opaque white at both ends when new). One read
    // from a component is that component's gradient: changing it changes the component's.
    // A gradient assigned to a component is copied in.
    public sealed partial class Gradient : global::Engine.NativeValue
    {
        public Gradient() { Attach(this); }
    }
}
