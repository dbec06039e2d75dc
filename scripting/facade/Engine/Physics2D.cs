using System.Runtime.InteropServices;

namespace Engine
{
    /// <summary>How the 2D physics moves a rigidbody.</summary>
    public enum RigidbodyType2D
    {
        /// <summary>Moved by gravity, forces and collisions.</summary>
        Dynamic = 0,
        /// <summary>Moved only by its velocity and by code; collisions do not push it.</summary>
        Kinematic = 1,
        /// <summary>Never moved by the physics.</summary>
        Static = 2
    }

    /// <summary>How Rigidbody2D.AddForce and AddTorque apply what they are given.</summary>
    public enum ForceMode2D
    {
        /// <summary>A force (a torque), applied over the next fixed step.</summary>
        Force = 0,
        /// <summary>An impulse, applied at once.</summary>
        Impulse = 1
    }

    // A contact point of a 2D collision; the normal points into the collider receiving it.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct ContactPoint2D
    {
        /// <summary>Where the colliders touch, in world space.</summary>
        public Vector2 point;
        /// <summary>The contact normal, pointing from the other collider into the one receiving the collision.</summary>
        public Vector2 normal;
        /// <summary>How far apart the colliders are at the point; negative while they overlap.</summary>
        public float separation;
        /// <summary>The impulse the step applied along the normal at this point.</summary>
        public float normalImpulse;
        /// <summary>The impulse the step applied across the normal (friction) at this point.</summary>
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

    /// <summary>A 2D ray-cast hit; an empty one (no hit) has no collider and reads as false.</summary>
    public struct RaycastHit2D
    {
        /// <summary>The collider hit; null in an empty hit.</summary>
        public Collider2D collider;
        /// <summary>Where the ray met the collider, in world space.</summary>
        public Vector2 point;
        /// <summary>The surface normal at the point.</summary>
        public Vector2 normal;
        /// <summary>The distance from the ray's origin to the point, in world units.</summary>
        public float distance;
        /// <summary>How far along the cast the hit lies, as a fraction of the cast's length.</summary>
        public float fraction;

        /// <summary>The rigidbody the collider moves with; null when it has none or in an empty hit.</summary>
        public Rigidbody2D rigidbody { get { return collider != null ? collider.attachedRigidbody : null; } }
        /// <summary>The transform of the collider's object; null in an empty hit.</summary>
        public Transform transform { get { return collider != null ? collider.transform : null; } }

        /// <summary>True when the hit has a collider: `if (Physics2D.Raycast(...))` tests for a hit.</summary>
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
        /// <summary>The nearest hit of an endless ray from origin along direction on the default layers, or an
        /// empty hit.</summary>
        public static RaycastHit2D Raycast(Vector2 origin, Vector2 direction)
        {
            return Raycast(origin, direction, float.PositiveInfinity, DefaultRaycastLayers);
        }

        /// <summary>The nearest hit within distance on the default layers, or an empty hit.</summary>
        public static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance)
        {
            return Raycast(origin, direction, distance, DefaultRaycastLayers);
        }

        /// <summary>The nearest hit within distance on the layers of layerMask, or an empty hit; an infinite
        /// distance reaches every collider.</summary>
        public static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
        {
            return RaycastHit2D.From(RaycastNative(origin, direction, distance, layerMask));
        }

        /// <summary>Every hit along the ray within distance, nearest first; an empty array when there is
        /// none.</summary>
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
        /// <summary>How the physics moves it; Dynamic at start. Throws ArgumentOutOfRangeException for a value
        /// that is not a RigidbodyType2D.</summary>
        public RigidbodyType2D bodyType
        {
            get { return (RigidbodyType2D)bodyTypeNative; }
            set { bodyTypeNative = (int)value; }
        }

        /// <summary>Pushes the body at its centre of mass, in world space, as the mode says, and wakes it.</summary>
        public void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D.Force) { AddForceNative(force, (int)mode); }
        /// <summary>Turns the body, anticlockwise for a positive torque, as the mode says, and wakes it.</summary>
        public void AddTorque(float torque, ForceMode2D mode = ForceMode2D.Force) { AddTorqueNative(torque, (int)mode); }
    }
}
