using System.Runtime.InteropServices;

namespace Engine
{
    public enum RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 }
    public enum ForceMode2D { Force = 0, Impulse = 1 }

    // A contact point of a 2D collision; the normal points into the collider receiving it.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct ContactPoint2D
    {
        public Vector2 point;
        public Vector2 normal;
        public float separation;
        public float normalImpulse;
        public float tangentImpulse;
    }

    // What a 2D collision notification hands over, seen from the collider receiving it.
    public sealed partial class Collision2D : NativeValue
    {
        private Collision2D() { }
    }

    // The native side of a 2D ray-cast hit.
    public sealed partial class RaycastHit2DData : NativeValue
    {
        private RaycastHit2DData() { }
    }

    // A 2D ray-cast hit; an empty one has no collider and reads as false.
    public struct RaycastHit2D
    {
        public Collider2D collider;
        public Vector2 point;
        public Vector2 normal;
        public float distance;
        public float fraction;

        public Rigidbody2D rigidbody { get { return collider != null ? collider.attachedRigidbody : null; } }
        public Transform transform { get { return collider != null ? collider.transform : null; } }

        public static implicit operator bool(RaycastHit2D hit) { return hit.collider != null; }

        internal static RaycastHit2D From(RaycastHit2DData data)
        {
            RaycastHit2D hit;
            hit.collider = data.collider;
            hit.point = data.point;
            hit.normal = data.normal;
            hit.distance = data.distance;
            hit.fraction = data.fraction;
            return hit;
        }
    }

    public static partial class Physics2D
    {
        public static RaycastHit2D Raycast(Vector2 origin, Vector2 direction)
        {
            return Raycast(origin, direction, float.PositiveInfinity, DefaultRaycastLayers);
        }

        public static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance)
        {
            return Raycast(origin, direction, distance, DefaultRaycastLayers);
        }

        public static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
        {
            return RaycastHit2D.From(RaycastNative(origin, direction, distance, layerMask));
        }

        public static RaycastHit2D[] RaycastAll(Vector2 origin, Vector2 direction, float distance = float.PositiveInfinity,
                                                int layerMask = DefaultRaycastLayers)
        {
            RaycastHit2DData[] data = RaycastAllNative(origin, direction, distance, layerMask);
            RaycastHit2D[] hits = new RaycastHit2D[data.Length];
            for (int i = 0; i < data.Length; i++) hits[i] = RaycastHit2D.From(data[i]);
            return hits;
        }
    }

    public partial class Rigidbody2D
    {
        public RigidbodyType2D bodyType
        {
            get { return (RigidbodyType2D)bodyTypeNative; }
            set { bodyTypeNative = (int)value; }
        }

        public void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D.Force) { AddForceNative(force, (int)mode); }
        public void AddTorque(float torque, ForceMode2D mode = ForceMode2D.Force) { AddTorqueNative(torque, (int)mode); }
    }
}
