using System.Runtime.InteropServices;

namespace Engine
{
    /// <summary>How Rigidbody.AddForce and AddTorque apply what they are given.</summary>
    public enum ForceMode
    {
        /// <summary>A force in newtons (a torque in newton metres), applied over the next fixed step.</summary>
        Force = 0,
        /// <summary>An impulse in newton seconds, applied at once.</summary>
        Impulse = 1,
        /// <summary>A change of velocity (angular velocity), applied at once whatever the mass.</summary>
        VelocityChange = 2,
        /// <summary>An acceleration, applied over the next fixed step whatever the mass.</summary>
        Acceleration = 5
    }

    /// <summary>Whether a ray cast sees trigger colliders.</summary>
    public enum QueryTriggerInteraction
    {
        /// <summary>As Physics.queriesHitTriggers says.</summary>
        UseGlobal = 0,
        /// <summary>Never.</summary>
        Ignore = 1,
        /// <summary>Always.</summary>
        Collide = 2
    }

    // A contact point of a collision; the normal points into the collider receiving it.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct ContactPoint
    {
        /// <summary>Where the colliders touch, in world space.</summary>
        public Vector3 point;
        /// <summary>The contact normal, pointing from the other collider into the one receiving the collision.</summary>
        public Vector3 normal;
        /// <summary>How far apart the colliders are at the point, in metres; negative while they overlap.</summary>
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

    /// <summary>A 3D ray-cast hit; an empty one has no collider and a zero normal.</summary>
    public struct RaycastHit
    {
        /// <summary>The collider hit; null in an empty hit.</summary>
        public Collider collider;
        /// <summary>Where the ray met the collider, in world space.</summary>
        public Vector3 point;
        /// <summary>The surface normal at the point, in world space.</summary>
        public Vector3 normal;
        /// <summary>The distance from the ray's origin to the point, in metres.</summary>
        public float distance;

        /// <summary>The rigidbody the collider moves with; null when it has none or in an empty hit.</summary>
        public Rigidbody rigidbody { get { return collider != null ? collider.attachedRigidbody : null; } }
        /// <summary>The transform of the collider's object; null in an empty hit.</summary>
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
        /// <summary>True when a ray from origin along direction meets a 3D collider within maxDistance metres on
        /// the layers of layerMask.</summary>
        public static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = float.PositiveInfinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            return RaycastNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction) != null;
        }

        /// <summary>As Raycast, and hitInfo receives the nearest hit (an empty hit when it returns false).</summary>
        public static bool Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo,
                                   float maxDistance = float.PositiveInfinity, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            RaycastHitData data = RaycastNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction);
            hitInfo = data != null ? RaycastHit.From(data) : new RaycastHit();
            return data != null;
        }

        /// <summary>Every hit along the ray within maxDistance, nearest first; an empty array when there is
        /// none.</summary>
        public static RaycastHit[] RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = float.PositiveInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction.UseGlobal)
        {
            RaycastHitData[] data = RaycastAllNative(origin, direction, maxDistance, layerMask, (int)queryTriggerInteraction);
            RaycastHit[] hits = new RaycastHit[data.Length];
            for (int i = 0; i < data.Length; i++) hits[i] = RaycastHit.From(data[i]);
            return hits;
        }

        /// <summary>Writes the nearest hits into results, as many as it holds, and returns how many it wrote; the
        /// rest of results is left as it was. Throws ArgumentNullException when results is null.</summary>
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
        /// <summary>Pushes the body at its centre of mass, in world space, as the mode says; wakes it. Does nothing
        /// to a kinematic body.</summary>
        public void AddForce(Vector3 force, ForceMode mode = ForceMode.Force) { AddForceNative(force, (int)mode); }
        /// <summary>Turns the body about the world axes, as the mode says; wakes it. Does nothing to a kinematic
        /// body.</summary>
        public void AddTorque(Vector3 torque, ForceMode mode = ForceMode.Force) { AddTorqueNative(torque, (int)mode); }
    }
}
