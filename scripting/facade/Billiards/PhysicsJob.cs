using System.Runtime.InteropServices;

namespace ovk.solvers
{
    // A batch's limits: the event buffer's capacity and the simulated time after which it stops.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct PhysicsJobConstants
    {
        public int MaximumEventsPerStep;
        public double MinimumEventTime;
    }

    // The events one batch found and how many of them are valid.
    public sealed partial class PhysicsJobOutput : global::Engine.NativeValue
    {
        // MaximumEventsPerStep empty events and a count of 0, made with the allocator.
        public PhysicsJobOutput(PhysicsJobConstants constants, Engine.Allocator allocator) { Attach(this, constants, allocator); }

        public Engine.NativeArray<PhysicsSolver.Event> Events
        {
            get { return new Engine.NativeArray<PhysicsSolver.Event>(EventsBuffer); }
            set { EventsBuffer = Engine.NativeArray<PhysicsSolver.Event>.BufferOf(value); }
        }

        // One entry: how many events at the start of Events are valid.
        public Engine.NativeArray<int> EventsCount
        {
            get { return new Engine.NativeArray<int>(EventsCountBuffer); }
            set { EventsCountBuffer = Engine.NativeArray<int>.BufferOf(value); }
        }
    }

    // One batch of a shot over a scene and an output it shares with its maker.
    public sealed partial class PhysicsJob : global::Engine.NativeValue
    {
        public PhysicsJob(PhysicsSolver solver, PhysicsScene scene, PhysicsJobOutput output, PhysicsJobConstants constants)
        {
            Attach(this, solver, scene, output, constants);
        }
    }
}
