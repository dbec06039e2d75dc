using System.Runtime.InteropServices;
using Engine;

namespace Box2D
{
    // What a script contact listener answers; the physics world calls it during its step.
    public interface IContactListener
    {
        void BeginContact(Contact contact);
        void EndContact(Contact contact);
        void PreSolve(Contact contact, Manifold oldManifold);
        void PostSolve(Contact contact, ContactImpulse impulse);
    }

    // A contact between two fixtures, valid during the listener call it is given to.
    public sealed partial class Contact : NativeValue
    {
        private Contact() { }
    }

    // The same layout as Box2D's manifold point, manifold and contact impulse.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct ManifoldPoint
    {
        public Vector2 localPoint;
        public float normalImpulse;
        public float tangentImpulse;
        public uint id;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Manifold
    {
        public enum Type { Circles = 0, FaceA = 1, FaceB = 2 }

        public ManifoldPoint point0;
        public ManifoldPoint point1;
        public Vector2 localNormal;
        public Vector2 localPoint;
        public Type type;
        public int pointCount;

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
        public float normalImpulse0;
        public float normalImpulse1;
        public float tangentImpulse0;
        public float tangentImpulse1;
        public int count;
    }
}
