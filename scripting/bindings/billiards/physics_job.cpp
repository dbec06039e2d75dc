// One batch of a shot for scripts: the event buffer, the job over a scene and an output, and
// Util's run of a job to completion on a worker. The buffers are native and made persistent;
// a script reads the events as a copy.
#include <memory>
#include <vector>

#include "module/billiards/util_billiards.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Ball;
using ovk::solvers::PhysicsJob;
using ovk::solvers::PhysicsJobConstants;
using ovk::solvers::PhysicsJobOutput;
using ovk::solvers::PhysicsScene;
using ovk::solvers::PhysicsSolver;
using scripting::MemberOptions;

void attachOutput(MonoObject* self, const PhysicsJobConstants& constants) {
  scripting::attachNativeValue(self, PhysicsJobOutput(constants, engine::Allocator::Persistent));
}
std::vector<PhysicsSolver::Event> outputEvents(PhysicsJobOutput& output) { return output.Events.ToArray(); }
void resetEventCount(PhysicsJobOutput& output) { output.ResetEventCount(); }
void addEvent(PhysicsJobOutput& output, const PhysicsSolver::Event& e) { output.AddEvent(e); }
void setEventCount(PhysicsJobOutput& output, int count) { output.SetEventCount(count); }
int eventCount(PhysicsJobOutput& output) { return output.GetEventCount(); }
bool hasEvent(PhysicsJobOutput& output) { return output.HasEvent(); }
PhysicsSolver::Event lastEvent(PhysicsJobOutput& output) { return output.GetLastEvent(); }
double accumulatedEventTime(PhysicsJobOutput& output) { return output.GetAccumulatedEventTime(); }
void disposeOutput(PhysicsJobOutput& output) { output.Dispose(); }

void attachJob(MonoObject* self, const std::shared_ptr<PhysicsSolver>& solver, const PhysicsScene& scene,
               const PhysicsJobOutput& output, const PhysicsJobConstants& constants) {
  if (!solver) engine::throwNullReference();
  scripting::attachNativeValue(self, std::make_shared<PhysicsJob>(*solver, scene, output, constants));
}
void executeJob(PhysicsJob& job) { job.Execute(); }
void disposeJob(PhysicsJob& job) { job.Dispose(); }
void resetJob(PhysicsJob& job, const std::vector<Ball>& balls) { job.Reset(balls); }
PhysicsScene jobScene(PhysicsJob& job) { return job.Scene; }
PhysicsJobOutput jobOutput(PhysicsJob& job) { return job.Output; }
PhysicsJobConstants jobConstants(PhysicsJob& job) { return job.Constants; }

void doScheduleComplete(const std::shared_ptr<PhysicsJob>& job) {
  if (!job) engine::throwNullReference();
  UtilBilliards::DoScheduleComplete(*job);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<PhysicsJobConstants>("ovk.solvers", "PhysicsJobConstants");

  table.bindClass<PhysicsJobOutput>("ovk.solvers", "PhysicsJobOutput")
      .staticMethod<&attachOutput>("Attach", MemberOptions{"self", "constants"}.asInternal())
      .property<&outputEvents>("Events")
      .method<&resetEventCount>("ResetEventCount")
      .method<&addEvent>("AddEvent", {"e"})
      .method<&setEventCount>("SetEventCount", {"count"})
      .method<&eventCount>("GetEventCount")
      .method<&hasEvent>("HasEvent")
      .method<&lastEvent>("GetLastEvent")
      .method<&accumulatedEventTime>("GetAccumulatedEventTime")
      .method<&disposeOutput>("Dispose");

  table.bindClass<PhysicsJob>("ovk.solvers", "PhysicsJob")
      .staticMethod<&attachJob>("Attach", MemberOptions{"self", "solver", "scene", "output", "constants"}.asInternal())
      .property<&jobScene>("Scene")
      .property<&jobOutput>("Output")
      .property<&jobConstants>("Constants")
      .method<&executeJob>("Execute")
      .method<&resetJob>("Reset", {"balls"})
      .method<&disposeJob>("Dispose");

  table.bindStaticClass("", "Util").staticMethod<&doScheduleComplete>("DoScheduleComplete", {"job"});
}
