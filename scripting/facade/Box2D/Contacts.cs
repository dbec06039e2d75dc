using System.Runtime.InteropServices;
using Engine;

namespace Box2D
{
    /// <summary>A game's contact listener (World.SetContactListener), called during World.Step. The world is
    /// locked during the calls: make or destroy bodies, fixtures and joints after Step. A call that throws is
    /// logged and the step goes on.</summary>
    public interface IContactListener
    {
        /// <summary>Two fixtures begin to touch.</summary>
        void BeginContact(Contact contact);
        /// <summary>Two fixtures stop touching (also when one of them is destroyed).</summary>
        void EndContact(Contact contact);
        /// <summary>Before the solver handles a touching contact in a step, with a copy of its manifold from
        /// the previous step; disable the contact or change its friction and restitution here.</summary>
        void PreSolve(Contact contact, Manifold oldManifold);
        /// <summary>After the solver handled a touching contact in a step, with a copy of the impulses it
        /// applied.</summary>
        void PostSolve(Contact contact, ContactImpulse impulse);
    }

    public sealed partial class Contact : NativeValue
    {
        private Contact() { }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct ManifoldPoint
    {
        /// <summary>The point, in local coordinates (see Manifold.Type).</summary>
        public Vector2 localPoint;
        /// <summary>The normal impulse the solver applied (N·s).</summary>
        public float normalImpulse;
        /// <summary>The friction impulse the solver applied (N·s).</summary>
        public float tangentImpulse;
        /// <summary>Identifies the point across steps, by the features of the shapes that make it.</summary>
        public uint id;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Manifold
    {
        /// <summary>How the manifold's local points and normal are given.</summary>
        public enum Type
        {
            /// <summary>Two circles: localPoint is the centre of fixture A's circle, the points those of B's;
            /// no normal.</summary>
            Circles = 0,
            /// <summary>On a face of fixture A: localNormal and localPoint in A's coordinates, the points in
            /// B's.</summary>
            FaceA = 1,
            /// <summary>On a face of fixture B: localNormal and localPoint in B's coordinates, the points in
            /// A's.</summary>
            FaceB = 2
        }

        /// <summary>The first point (when pointCount is at least 1).</summary>
        public ManifoldPoint point0;
        /// <summary>The second point (when pointCount is 2).</summary>
        public ManifoldPoint point1;
        /// <summary>The normal, in local coordinates (see Type); unused for Circles.</summary>
        public Vector2 localNormal;
        /// <summary>The reference point, in local coordinates (see Type).</summary>
        public Vector2 localPoint;
        /// <summary>How the local points and normal are given.</summary>
        public Type type;
        /// <summary>The number of points, 0 to 2.</summary>
        public int pointCount;
        /// <summary>point0 for 0, point1 for 1; any other index throws IndexOutOfRangeException.</summary>
        public ManifoldPoint this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return point0;
                    case 1: return point1;
                    default: throw new global::System.IndexOutOfRangeException("Invalid manifold point index!");
                }
            }
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct ContactImpulse
    {
        /// <summary>The normal impulse at the first point (N·s).</summary>
        public float normalImpulse0;
        /// <summary>The normal impulse at the second point (N·s).</summary>
        public float normalImpulse1;
        /// <summary>The friction impulse at the first point (N·s).</summary>
        public float tangentImpulse0;
        /// <summary>The friction impulse at the second point (N·s).</summary>
        public float tangentImpulse1;
        /// <summary>The number of points, 0 to 2.</summary>
        public int count;
    }
}
