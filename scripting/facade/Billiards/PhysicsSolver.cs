using System.Runtime.InteropServices;

namespace Engine
{
    // Two doubles, the same layout as the engine's double pair.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct double2
    {
        public double x;
        public double y;

        public double2(double x, double y) { this.x = x; this.y = y; }
    }
}

namespace ovk.objects
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Cue
    {
        public int Identifier;
        public double Mass;
        public double Length;
        public double Radius;
        public ovk.solvers.PhysicsImpactParameters ImpactParameters;
        public double Inertia;
        public double InverseInertia;
        public double InverseMass;

        public Cue(int id, double mass, double length, double radius, ovk.solvers.PhysicsImpactParameters parameters)
        {
            this = Make(id, mass, length, radius, parameters);
        }
    }
}

namespace ovk.solvers
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct PhysicsImpactParameters
    {
        public double NormalRestitution;
        public double TangentialRestitution;
        public double Friction;
    }

    // The solver's tuning; every number comes from the game.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct PhysicsSolverConstants
    {
        public double Gravity;
        public double SlidingFriction;
        public double SpinningFriction;
        public double RollingFriction;
        public PhysicsImpactParameters BallToSlateImpactParameters;
        public PhysicsImpactParameters BallToCushionImpactParameters;
        public PhysicsImpactParameters BallToBallImpactParameters;
        public double SleepVelocity;
        public double SleepAngularVelocity;
        public double PolynomialErrorBound;
        public double CushionSolverErrorTolerance;
        public double CollisionAppliedDisplacement;
        public bool Planar;
    }

    public sealed partial class PhysicsSolver : global::Engine.NativeValue
    {
        public PhysicsSolver(PhysicsSolverConstants constants) { Attach(this, constants); }

        // Samples the scene dt ahead into balls (each keeps its Rotation); the scene stays.
        public void Step(PhysicsScene scene, ovk.objects.Ball[] balls, double dt)
        {
            if (balls == null) throw new System.NullReferenceException();
            ovk.objects.Ball[] sampled = StepBalls(scene, balls, dt);
            System.Array.Copy(sampled, balls, sampled.Length);
        }
    }
}
