using System.Runtime.InteropServices;

namespace ovk.solvers
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct PhysicsJobConstants
    {
        /// <summary>The capacity of the event buffer and the most events one batch adds; at least 1.</summary>
        public int MaximumEventsPerStep;
        /// <summary>The simulated time, in seconds (the events' Time added as absolute values), after which a
        /// batch stops.</summary>
        public double MinimumEventTime;
    }

    public sealed partial class PhysicsJobOutput : global::Engine.NativeValue
    {
        /// <summary>MaximumEventsPerStep empty events and a count of 0, in buffers made with the
        /// allocator.</summary>
        public PhysicsJobOutput(PhysicsJobConstants constants, Engine.Allocator allocator) { Attach(this, constants, allocator); }

        /// <summary>The event buffer, read and written in place.</summary>
        public Engine.NativeArray<PhysicsSolver.Event> Events
        {
            get { return new Engine.NativeArray<PhysicsSolver.Event>(EventsBuffer); }
            set { EventsBuffer = Engine.NativeArray<PhysicsSolver.Event>.BufferOf(value); }
        }

        /// <summary>One entry: how many events at the start of Events are valid.</summary>
        public Engine.NativeArray<int> EventsCount
        {
            get { return new Engine.NativeArray<int>(EventsCountBuffer); }
            set { EventsCountBuffer = Engine.NativeArray<int>.BufferOf(value); }
        }
    }

    public sealed partial class PhysicsJob : global::Engine.NativeValue
    {
        /// <summary>A job over a copy of the solver and the constants, sharing the scene's and the output's
        /// buffers with their maker; a null solver throws NullReferenceException.</summary>
        public PhysicsJob(PhysicsSolver solver, PhysicsScene scene, PhysicsJobOutput output, PhysicsJobConstants constants)
        {
            Attach(this, solver, scene, output, constants);
        }
    }
}
