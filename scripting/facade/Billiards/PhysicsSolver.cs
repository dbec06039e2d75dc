using System.Runtime.InteropServices;

namespace Engine
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct double2
    {
        /// <summary>The x component.</summary>
        public double x;
        /// <summary>The y component.</summary>
        public double y;

        /// <summary>The vector (x, y).</summary>
        public double2(double x, double y) { this.x = x; this.y = y; }
    }
}

namespace ovk.objects
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Cue
    {
        /// <summary>The cue's identifier.</summary>
        public int Identifier;
        /// <summary>The mass, in kilograms.</summary>
        public double Mass;
        /// <summary>The length, in metres.</summary>
        public double Length;
        /// <summary>The tip's radius, in metres.</summary>
        public double Radius;
        /// <summary>The tip-to-ball impact law; its Friction also decides how far off centre the tip may strike
        /// before a miscue.</summary>
        public ovk.solvers.PhysicsImpactParameters ImpactParameters;
        /// <summary>The moment of inertia: Mass*Length*Length/12 + Radius*Radius*Mass/4.</summary>
        public double Inertia;
        /// <summary>1 / Inertia.</summary>
        public double InverseInertia;
        /// <summary>1 / Mass.</summary>
        public double InverseMass;

        /// <summary>A cue of the fields given, with Inertia, InverseInertia and InverseMass derived.</summary>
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
        /// <summary>The restitution along the contact normal: the normal impulse is (1 + this) times the one
        /// that stops the approach.</summary>
        public double NormalRestitution;
        /// <summary>The restitution of the tangential contact velocity.</summary>
        public double TangentialRestitution;
        /// <summary>The Coulomb friction coefficient.</summary>
        public double Friction;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct PhysicsSolverConstants
    {
        /// <summary>The magnitude of gravity, in m/s², acting along -y.</summary>
        public double Gravity;
        /// <summary>The ball-cloth friction coefficient while a ball slides.</summary>
        public double SlidingFriction;
        /// <summary>The ball-cloth friction against spin about the vertical axis.</summary>
        public double SpinningFriction;
        /// <summary>The rolling resistance coefficient.</summary>
        public double RollingFriction;
        /// <summary>The impact law of a ball landing on the cloth.</summary>
        public PhysicsImpactParameters BallToSlateImpactParameters;
        /// <summary>The impact law of a ball against a cushion segment or its end.</summary>
        public PhysicsImpactParameters BallToCushionImpactParameters;
        /// <summary>The impact law between two balls.</summary>
        public PhysicsImpactParameters BallToBallImpactParameters;
        /// <summary>A speed (m/s) at or below which a velocity the solver writes becomes zero.</summary>
        public double SleepVelocity;
        /// <summary>An angular speed (rad/s) at or below which an angular velocity the solver writes becomes
        /// zero.</summary>
        public double SleepAngularVelocity;
        /// <summary>The half-width, in seconds, at which the contact-time root bisection stops; must be
        /// positive.</summary>
        public double PolynomialErrorBound;
        /// <summary>How far from a segment a computed hit point may lie, in metres, and still count as a hit on
        /// the segment rather than on its end.</summary>
        public double CushionSolverErrorTolerance;
        /// <summary>The extra separation, in metres, added when an impact pushes overlapping bodies
        /// apart.</summary>
        public double CollisionAppliedDisplacement;
        /// <summary>Planar mode: velocities the solver writes lose their y component, and cushion heights are
        /// applied at impact rather than in the search.</summary>
        public bool Planar;
    }

    public sealed partial class PhysicsSolver : global::Engine.NativeValue
    {
        /// <summary>A solver over a copy of the constants.</summary>
        public PhysicsSolver(PhysicsSolverConstants constants) { Attach(this, constants); }

        /// <summary>Samples the scene for display without changing it: each balls[i] becomes scene.Balls[i]
        /// advanced by dt seconds along its motion, keeping its own Rotation. balls must not be longer than the
        /// scene's buffer; null throws NullReferenceException.</summary>
        public void Step(PhysicsScene scene, ovk.objects.Ball[] balls, double dt)
        {
            if (balls == null) throw new System.NullReferenceException();
            ovk.objects.Ball[] sampled = StepBalls(scene, balls, dt);
            System.Array.Copy(sampled, balls, sampled.Length);
        }
    }
}
