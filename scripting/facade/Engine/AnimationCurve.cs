using System.Runtime.InteropServices;

namespace Engine
{
    // One key of a keyframe curve: its time and value and the slopes arriving and leaving.
    /// <summary>One key of a keyframe curve: its time and value, and the slopes arriving at and leaving it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Keyframe
    {
        /// <summary>Where the key sits on the curve.</summary>
        public float time;
        /// <summary>The curve's value at the key.</summary>
        public float value;
        /// <summary>The slope arriving at the key, in value per unit of time; an infinite slope holds the
        /// previous key's value up to this key (a step).</summary>
        public float inTangent;
        /// <summary>The slope leaving the key, in value per unit of time; an infinite slope holds this key's
        /// value up to the next key (a step).</summary>
        public float outTangent;

        /// <summary>A key with flat slopes.</summary>
        public Keyframe(float time, float value) { this.time = time; this.value = value; inTangent = 0f; outTangent = 0f; }
        /// <summary>A key with the given slopes.</summary>
        public Keyframe(float time, float value, float inTangent, float outTangent)
        {
            this.time = time; this.value = value; this.inTangent = inTangent; this.outTangent = outTangent;
        }
    }

    // A keyframe curve, shared with the component that holds it.
    public sealed partial class AnimationCurve : global::Engine.NativeValue
    {
        /// <summary>A curve of the keys (sorted by time here); none gives a curve that is 0 everywhere.</summary>
        public AnimationCurve(params Keyframe[] keys) { Attach(this, keys ?? new Keyframe[0]); }
    }
}
