using System.Runtime.InteropServices;

namespace Engine
{
    public enum ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 }
    public enum QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 }

    // A contact point of a collision; the normal points into the collider receiving it.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct ContactPoint
    {
        public Vector3 point;
        public Vector3 normal;
        public float separation;
    }

    // What a collision notification hands over, seen from the collider receiving it.
    public sealed partial class Collision : NativeValue
    {
        private Collision() { }
    }

    // The native side of a ray-cast hit.
    public sealed partial class RaycastHitData : NativeValue
    {
        private RaycastHitData() { }
    }

    // A ray-cast hit; an empty one has no collider and a zero normal.
    public struct RaycastHit
    {
        public Collider collider;
        public Vector3 point;
        public Vector3 normal;
        public float distance;

        public Rigidbody rigidbody { get { return collider != null ? collider.attachedRigidbody : null; } }
        public Transform transform { get { return collider != null ? collider.transform : null; } }

        internal static RaycastHit From(RaycastHitData data)
        {
            RaycastHit hit;
            hit.collider = data.collider;
            hit.point = data.point;
            hit.normal = data.normal;
            hit.distance = data.distance;
            return hit;
        }
    }

    public static partial class Physics
    {
        public static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = float.PositiveInfinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            return RaycastNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction) != null;
        }

        public static bool Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo,
                                   float maxDistance = float.PositiveInfinity, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            RaycastHitData data = RaycastNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction);
            hitInfo = data != null ? RaycastHit.From(data) : new RaycastHit();
            return data != null;
        }

        // Every hit, nearest first.
        public static RaycastHit[] RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = float.PositiveInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            RaycastHitData[] data = RaycastAllNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction);
            RaycastHit[] hits = new RaycastHit[data.Length];
            for (int i = 0; i < data.Length; i++) hits[i] = RaycastHit.From(data[i]);
            return hits;
        }

        // The nearest hits, as many as the buffer holds; the rest of the buffer is left as it was.
        public static int RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit[] results,
                                          float maxDistance = float.PositiveInfinity, int layerMask = DefaultRaycastLayers,
                                          QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            if (results == null) throw new global::System.ArgumentNullException("results");
            RaycastHitData[] data = RaycastAllNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction);
            int count = data.Length < results.Length ? data.Length : results.Length;
            for (int i = 0; i < count; i++) results[i] = RaycastHit.From(data[i]);
            return count;
        }
    }

    public partial class Rigidbody
    {
        public void AddForce(Vector3 force, ForceMode mode = ForceMode.Force) { AddForceNative(force, (int)mode); }
        public void AddTorque(Vector3 torque, ForceMode mode = ForceMode.Force) { AddTorqueNative(torque, (int)mode); }
    }
}
