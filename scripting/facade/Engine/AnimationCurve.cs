using System.Runtime.InteropServices;

namespace Engine
{
    // One key of a keyframe curve: its time and value and the slopes arriving and leaving.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Keyframe
    {
        public float time;
        public float value;
        public float inTangent;
        public float outTangent;

        public Keyframe(float time, float value) { this.time = time; this.value = value; inTangent = 0f; outTangent = 0f; }
        public Keyframe(float time, float value, float inTangent, float outTangent)
        {
            this.time = time; this.value = value; this.inTangent = inTangent; this.outTangent = outTangent;
        }
    }

    // A keyframe curve, shared with the component that holds it.
    public sealed partial class AnimationCurve : global::Engine.NativeValue
    {
        public AnimationCurve(params Keyframe[] keys) { Attach(this, keys ?? new Keyframe[0]); }
    }
}
