using System.Runtime.InteropServices;

namespace Engine
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct double3
    {
        /// <summary>The x component.</summary>
        public double x;
        /// <summary>The y component (up, on the billiards table).</summary>
        public double y;
        /// <summary>The z component.</summary>
        public double z;

        /// <summary>The vector (x, y, z).</summary>
        public double3(double x, double y, double z) { this.x = x; this.y = y; this.z = z; }
    }
}

namespace ovk.objects
{
    // The solver's ball, field for field as the native record.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Ball
    {
        /// <summary>A ball's life-cycle state, which decides what the solver does with it.</summary>
        public enum StateType
        {
            /// <summary>Advanced along its motion; takes part in every kind of event.</summary>
            Normal = 0,
            /// <summary>Just struck (set it after a cue strike): the next search gives a motion change at time 0
            /// that makes it Normal with the motion its velocities call for.</summary>
            Struck = 1,
            /// <summary>In a pocket: never advanced, never searched.</summary>
            Pocketed = 2,
            /// <summary>Gives a motion change to Stationary at time 0 in every search, and stays Invalid.</summary>
            Invalid = 3,
            /// <summary>Its motion changes are searched and applied, but it is never advanced and never
            /// collides.</summary>
            Moving = 4,
            /// <summary>As Moving.</summary>
            Serving = 5
        }

        /// <summary>The motion of a ball's current motion segment (bit flags; a ball has one at a time).</summary>
        public enum MotionType
        {
            /// <summary>At rest, without spin.</summary>
            Stationary = 1,
            /// <summary>Rolling without sliding, slowed by rolling friction.</summary>
            Rolling = 2,
            /// <summary>The contact point slips over the cloth.</summary>
            Sliding = 4,
            /// <summary>At rest on the spot, spinning about the vertical axis.</summary>
            StationarySpin = 8,
            /// <summary>In flight under gravity.</summary>
            Airborne = 16,
            /// <summary>Touching down: only ever the target of a motion change, whose slate impact decides what
            /// follows.</summary>
            Landing = 32
        }

        /// <summary>The ball number; 0 is the cue ball.</summary>
        public int Identifier;
        /// <summary>The motion of the current motion segment.</summary>
        public MotionType Motion;
        /// <summary>The life-cycle state.</summary>
        public StateType State;
        /// <summary>The centre, in metres; y is the height above the resting height, 0 on the cloth.</summary>
        public Engine.double3 Position;
        /// <summary>The linear velocity, in m/s.</summary>
        public Engine.double3 Velocity;
        /// <summary>The angular velocity, in radians per second.</summary>
        public Engine.double3 AngularVelocity;
        /// <summary>The mass, in kilograms.</summary>
        public double Mass;
        /// <summary>The radius, in metres.</summary>
        public double Radius;
        /// <summary>The moment of inertia of a solid sphere: 0.4 * Mass * Radius * Radius.</summary>
        public double Inertia;
        /// <summary>1 / Inertia.</summary>
        public double InverseInertia;
        /// <summary>1 / Mass.</summary>
        public double InverseMass;
        /// <summary>The display orientation; carried for the game, never used by the solver.</summary>
        public Engine.Quaternion Rotation;
        /// <summary>Half the acceleration over the current motion segment: the centre at time t of the segment is Position + VelCoeff*t + AccCoeff*t*t. Set by CacheCoeff.</summary>
        public Engine.double3 AccCoeff;
        /// <summary>The velocity at the start of the current motion segment (see AccCoeff). Set by CacheCoeff.</summary>
        public Engine.double3 VelCoeff;

        /// <summary>A ball at rest: Stationary and Normal, with zero velocities and coefficients, and Inertia,
        /// InverseInertia and InverseMass derived from the mass (kg) and radius (m).</summary>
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
        /// <summary>What an event is.</summary>
        public enum EventType
        {
            /// <summary>No event: nothing is to come.</summary>
            None = 0,
            /// <summary>A ball's motion changes (to Event.Motion).</summary>
            StateTransition = 1,
            /// <summary>Two balls touch.</summary>
            BallCollision = 2,
            /// <summary>A ball touches a cushion segment or one of its ends.</summary>
            CushionCollision = 3,
            /// <summary>A ball reaches a pocket's capture circle.</summary>
            PocketCollision = 4
        }

        /// <summary>One event of a shot, as the solver's search found it; the empty event has every field 0
        /// (Type None).</summary>
        [StructLayout(LayoutKind.Sequential)]
        public struct Event
        {
            /// <summary>Seconds from the scene searched until the event; Infinity when the search found none.</summary>
            public double Time;
            /// <summary>The index of the ball in the scene's Balls (0 for None).</summary>
            public int BallIndex;
            /// <summary>The index of the second ball (BallCollision), the cushion segment (CushionCollision) or
            /// the pocket (PocketCollision) in the scene's buffers; otherwise 0.</summary>
            public int OtherIndex;
            /// <summary>For CushionCollision: -1 for a hit on the segment, 0 on its end P0, 1 on its end P1;
            /// otherwise 0.</summary>
            public int VertexIndex;
            /// <summary>What the event is.</summary>
            public EventType Type;
            /// <summary>For StateTransition, the motion the ball takes. In other events, the target motion of
            /// the earliest motion change the same search found, or 0.</summary>
            public ovk.objects.Ball.MotionType Motion;
            /// <summary>The ball's Identifier; -1 when the search found no event.</summary>
            public int BallId;
            /// <summary>For BallCollision, the second ball's Identifier. In other events, that of the second
            /// ball of the earliest ball pair the same search found, or -1.</summary>
            public int OtherBallId;
        }
    }
}
