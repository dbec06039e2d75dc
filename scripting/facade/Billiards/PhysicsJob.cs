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
        public PhysicsJobOutput(PhysicsJobConstants constants) { Attach(this, constants); }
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
