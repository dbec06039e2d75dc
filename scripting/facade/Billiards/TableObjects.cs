using System.Runtime.InteropServices;

namespace ovk.objects
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Hole
    {
        public int Identifier;
        public double Radius;
        public Engine.double3 Position;

        public Hole(int identifier, double radius, Engine.double3 position)
        {
            this = Make(identifier, radius, position);
        }
    }

    // One straight cushion segment.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Cushion
    {
        public int Identifier;
        public float Height;
        public Engine.double3 P0;
        public Engine.double3 P1;
        public Engine.double3 Dir;
        public Engine.double3 Normal;
        public double Distance;

        public Cushion(int id, Engine.double3 p0, Engine.double3 p1, float height)
        {
            this = Make(id, p0, p1, height);
        }

        // P0 for 0, P1 for 1.
        public Engine.double3 this[int i] { get { return Point(i); } }
    }
}

namespace ovk.solvers
{
    // The balls, pockets and cushion segments a solver searches, in native buffers that
    // copies of the record share.
    public sealed partial class PhysicsScene : global::Engine.NativeValue
    {
        // Copies the managed scene's balls, pockets and segments into new buffers made with
        // the allocator; its outlines are not needed here.
        public PhysicsScene(ovk.BilliardManagedScene scene, Engine.Allocator allocator)
        {
            if (scene == null) throw new System.NullReferenceException();
            Attach(this, scene.Balls, scene.Holes, scene.Cushions, allocator);
        }

        public Engine.NativeArray<ovk.objects.Ball> Balls
        {
            get { return new Engine.NativeArray<ovk.objects.Ball>(BallsBuffer); }
            set { BallsBuffer = Engine.NativeArray<ovk.objects.Ball>.BufferOf(value); }
        }

        public Engine.NativeArray<ovk.objects.Hole> Holes
        {
            get { return new Engine.NativeArray<ovk.objects.Hole>(HolesBuffer); }
            set { HolesBuffer = Engine.NativeArray<ovk.objects.Hole>.BufferOf(value); }
        }

        public Engine.NativeArray<ovk.objects.Cushion> Cushions
        {
            get { return new Engine.NativeArray<ovk.objects.Cushion>(CushionsBuffer); }
            set { CushionsBuffer = Engine.NativeArray<ovk.objects.Cushion>.BufferOf(value); }
        }
    }
}
