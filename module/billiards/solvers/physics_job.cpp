#include "module/billiards/solvers/physics_job.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace ovk::solvers {

void PhysicsJob::Run() const {
  // A script thread may replace the job's fields while the batch runs on its worker: the
  // batch works on the records as they are now, to the end. It may also dispose a buffer:
  // the leases keep the memory until the batch ends (a disposed output then ends it with
  // ObjectDisposedException).
  const PhysicsScene sceneRecord = Scene;
  const PhysicsJobOutput output = Output;
  const auto balls = sceneRecord.Balls.Hold();
  const auto holes = sceneRecord.Holes.Hold();
  const auto cushions = sceneRecord.Cushions.Hold();
  const auto events = output.Events.Hold();
  const auto count = output.EventsCount.Hold();
  const PhysicsSceneView scene = sceneRecord;
  // The solver and the limits as values of this thread, read from the job once: the job
  // lives in the caller's memory, where what lies beside it may be written while the batch
  // runs, and the solver reads its constants at every step.
  const auto [solver, constants] = fieldLock_.whileLocked([&] { return std::pair(Solver, Constants); });
  // The event the previous batch ended on (nothing happens for an empty output).
  solver.Step(scene, output.GetLastEvent());

  output.ResetEventCount();
  double sum = 0.0;
  // The output's last event, kept here rather than read back: no one else may write the
  // output while the batch runs. In the first pass the count is 0, so it is the empty
  // event and nothing is applied.
  PhysicsSolver::Event e{};
  for (std::int32_t i = 0;;) {
    solver.Step(scene, e);
    e = solver.GetNextEvent(scene);
    output.AddEvent(e);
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
