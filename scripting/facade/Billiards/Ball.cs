using System.Runtime.InteropServices;

namespace Engine
{
    // Three doubles, the same layout as the engine's double triple.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct double3
    {
        public double x;
        public double y;
        public double z;

        public double3(double x, double y, double z) { this.x = x; this.y = y; this.z = z; }
    }
}

namespace ovk.objects
{
    // The solver's ball, field for field as the native record.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Ball
    {
        public enum StateType { Normal = 0, Struck = 1, Pocketed = 2, Invalid = 3, Moving = 4, Serving = 5 }
        public enum MotionType { Stationary = 1, Rolling = 2, Sliding = 4, StationarySpin = 8, Airborne = 16, Landing = 32 }

        public int Identifier;
        public MotionType Motion;
        public StateType State;
        public Engine.double3 Position;
        public Engine.double3 Velocity;
        public Engine.double3 AngularVelocity;
        public double Mass;
        public double Radius;
        public double Inertia;
        public double InverseInertia;
        public double InverseMass;
        public Engine.Quaternion Rotation;
        public Engine.double3 AccCoeff;
        public Engine.double3 VelCoeff;

        public Ball(int id, Engine.double3 pos, Engine.Quaternion rot, double mass, double radius)
        {
            this = Make(id, pos, rot, mass, radius);
        }
    }
}

namespace ovk.solvers
{
    public sealed partial class PhysicsSolver
    {
        public enum EventType { None = 0, StateTransition = 1, BallCollision = 2, CushionCollision = 3, PocketCollision = 4 }

        // One event of a shot, field for field as the native record.
        [StructLayout(LayoutKind.Sequential)]
        public struct Event
        {
            public double Time;
            public int BallIndex;
            public int OtherIndex;
            public int VertexIndex;
            public EventType Type;
            public ovk.objects.Ball.MotionType Motion;
            public int BallId;
            public int OtherBallId;
        }
    }
}
