using System.Runtime.InteropServices;

namespace ovk.objects
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Hole
    {
        /// <summary>The pocket's identifier.</summary>
        public int Identifier;
        /// <summary>The capture radius, in metres: a ball whose centre comes within its own radius plus this of
        /// Position is pocketed.</summary>
        public double Radius;
        /// <summary>The capture circle's centre, in metres.</summary>
        public Engine.double3 Position;

        /// <summary>A pocket of the identifier, radius (m) and centre.</summary>
        public Hole(int identifier, double radius, Engine.double3 position)
        {
            this = Make(identifier, radius, position);
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Cushion
    {
        /// <summary>The identifier of the cushion polyline the segment belongs to.</summary>
        public int Identifier;
        /// <summary>The height of the cushion's contact line above the segment's points, in metres.</summary>
        public float Height;
        /// <summary>The first end point.</summary>
        public Engine.double3 P0;
        /// <summary>The second end point.</summary>
        public Engine.double3 P1;
        /// <summary>The unit direction from P0 to P1; zero when they coincide.</summary>
        public Engine.double3 Dir;
        /// <summary>(-Dir.z, 0, Dir.x): Dir turned a quarter about the vertical axis.</summary>
        public Engine.double3 Normal;
        /// <summary>The segment's length, in metres.</summary>
        public double Distance;

        /// <summary>A segment from p0 to p1 with Dir, Normal and Distance derived.</summary>
        public Cushion(int id, Engine.double3 p0, Engine.double3 p1, float height)
        {
            this = Make(id, p0, p1, height);
        }

        /// <summary>P0 for 0, P1 for 1; any other index throws ArgumentOutOfRangeException naming the index as
        /// text.</summary>
        public Engine.double3 this[int i] { get { return Point(i); } }
    }
}

namespace ovk.solvers
{
    // The balls, pockets and cushion segments a solver searches, in native buffers that
    // copies of the record share.
    public sealed partial class PhysicsScene : global::Engine.NativeValue
    {
        /// <summary>Copies the managed scene's balls, pockets and cushion segments into new buffers made with the
        /// allocator (its outlines are not taken). A null scene or array throws NullReferenceException.</summary>
        public PhysicsScene(ovk.BilliardManagedScene scene, Engine.Allocator allocator)
        {
            if (scene == null) throw new System.NullReferenceException();
            Attach(this, scene.Balls, scene.Holes, scene.Cushions, allocator);
        }

        /// <summary>The ball buffer, read and written in place; events index it.</summary>
        public Engine.NativeArray<ovk.objects.Ball> Balls
        {
            get { return new Engine.NativeArray<ovk.objects.Ball>(BallsBuffer); }
            set { BallsBuffer = Engine.NativeArray<ovk.objects.Ball>.BufferOf(value); }
        }

        /// <summary>The pocket buffer, read and written in place.</summary>
        public Engine.NativeArray<ovk.objects.Hole> Holes
        {
            get { return new Engine.NativeArray<ovk.objects.Hole>(HolesBuffer); }
            set { HolesBuffer = Engine.NativeArray<ovk.objects.Hole>.BufferOf(value); }
        }

        /// <summary>The cushion segment buffer, read and written in place.</summary>
        public Engine.NativeArray<ovk.objects.Cushion> Cushions
        {
            get { return new Engine.NativeArray<ovk.objects.Cushion>(CushionsBuffer); }
            set { CushionsBuffer = Engine.NativeArray<ovk.objects.Cushion>.BufferOf(value); }
        }
    }
}
