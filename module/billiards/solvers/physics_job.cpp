#include "module/billiards/solvers/physics_job.h"

#include <cmath>
#include <cstdint>

namespace ovk::solvers {

void PhysicsJob::Run() const {
  // A script thread may dispose a buffer while the batch runs on its worker: the leases keep
  // the memory until the batch ends (a disposed output then ends it with
  // ObjectDisposedException).
  const auto balls = Scene.Balls.Hold();
  const auto holes = Scene.Holes.Hold();
  const auto cushions = Scene.Cushions.Hold();
  const auto events = Output.Events.Hold();
  const auto count = Output.EventsCount.Hold();
  const PhysicsSceneView scene = Scene;
  // The solver and the limits as values of this thread, read from the job once: the job
  // lives in the caller's memory, where what lies beside it may be written while the batch
  // runs, and the solver reads its constants at every step.
  const PhysicsSolver solver = Solver;
  const PhysicsJobConstants constants = Constants;
  // The event the previous batch ended on (nothing happens for an empty output).
  solver.Step(scene, Output.GetLastEvent());

  Output.ResetEventCount();
  double sum = 0.0;
  // The output's last event, kept here rather than read back: no one else may write the
  // output while the batch runs. In the first pass the count is 0, so it is the empty
  // event and nothing is applied.
  PhysicsSolver::Event e{};
  for (std::int32_t i = 0;;) {
    solver.Step(scene, e);
    e = solver.GetNextEvent(scene);
    Output.AddEvent(e);
    sum = sum + std::fabs(e.Time);
    if (sum >= constants.MinimumEventTime || std::isnan(sum)) break;
    i = i + 1;
    if (i >= constants.MaximumEventsPerStep) break;
  }
}

void PhysicsJob::Dispose() {
  Scene.Dispose();
  Output.Dispose();
}

}  // namespace ovk::solvers
