using System.Runtime.InteropServices;

namespace Engine
{
    // A colour key of a gradient: the colour at a time in [0, 1].
    /// <summary>A colour key of a gradient: the colour at a time from 0 to 1.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GradientColorKey
    {
        /// <summary>The colour at the key (its alpha is not used: alpha keys give that).</summary>
        public Color color;
        /// <summary>Where the key sits, from 0 to 1.</summary>
        public float time;

        /// <summary>A key of the colour at the time.</summary>
        public GradientColorKey(Color col, float time)
        {
            color = col;
            this.time = time;
        }
    }

    // An alpha key of a gradient: the alpha at a time in [0, 1].
    /// <summary>An alpha key of a gradient: the alpha at a time from 0 to 1.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GradientAlphaKey
    {
        /// <summary>The alpha at the key, 0 to 1.</summary>
        public float alpha;
        /// <summary>Where the key sits, from 0 to 1.</summary>
        public float time;

        /// <summary>A key of the alpha at the time.</summary>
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
