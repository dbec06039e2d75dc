// One batch of a shot for scripts: the event buffer, the job over a scene and an output, and
// Util's run of a job to completion on a worker. The buffers reach scripts as NativeArrays
// over the same memory the job writes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "module/billiards/util_billiards.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"
#include "scripting/bindings/engine/native_buffer.h"

namespace {

using ovk::objects::Ball;
using ovk::solvers::PhysicsJob;
using ovk::solvers::PhysicsJobConstants;
using ovk::solvers::PhysicsJobOutput;
using ovk::solvers::PhysicsScene;
using ovk::solvers::PhysicsSolver;
using scripting::MemberOptions;

using engine_bindings::arrayOf;
using engine_bindings::bufferOf;
using engine_bindings::NativeBuffer;

// The script object already exists when this runs; the call builds the native output and ties it
// to self.
void attachOutput(MonoObject* self, const PhysicsJobConstants& constants, engine::Allocator allocator) {
  scripting::attachNativeValue(self, PhysicsJobOutput(constants, allocator));
}
// Wraps the output's own array, so what the job writes there shows through the script's
// NativeArray without a copy back.
std::shared_ptr<NativeBuffer> outputEvents(PhysicsJobOutput& output) { return bufferOf(output.Events); }
// Points the output at the memory behind the given buffer. The buffer's C++ type does not name its
// elements, so the setter has to state the type that Events holds.
void setOutputEvents(PhysicsJobOutput& output, const std::shared_ptr<NativeBuffer>& buffer) {
  output.Events = arrayOf<PhysicsSolver::Event>(buffer);
}
std::shared_ptr<NativeBuffer> outputEventsCount(PhysicsJobOutput& output) { return bufferOf(output.EventsCount); }
void setOutputEventsCount(PhysicsJobOutput& output, const std::shared_ptr<NativeBuffer>& buffer) {
  // The count lives in a buffer of 32-bit integers, not in a plain field; arrayOf must be given
  // that same element type.
  output.EventsCount = arrayOf<std::int32_t>(buffer);
}
void resetEventCount(PhysicsJobOutput& output) { output.ResetEventCount(); }
void addEvent(PhysicsJobOutput& output, const PhysicsSolver::Event& e) { output.AddEvent(e); }
void setEventCount(PhysicsJobOutput& output, int count) { output.SetEventCount(count); }
int eventCount(PhysicsJobOutput& output) { return output.GetEventCount(); }
bool hasEvent(PhysicsJobOutput& output) { return output.HasEvent(); }
// The event is returned by value, so the script's copy does not follow later writes to the buffer.
PhysicsSolver::Event lastEvent(PhysicsJobOutput& output) { return output.GetLastEvent(); }
double accumulatedEventTime(PhysicsJobOutput& output) { return output.GetAccumulatedEventTime(); }
void disposeOutput(PhysicsJobOutput& output) { output.Dispose(); }

// Attaches a shared_ptr to the job, the form registered for PhysicsJob in billiard_values.h, which
// lets doScheduleComplete receive the same job as a pointer.
void attachJob(MonoObject* self, const std::shared_ptr<PhysicsSolver>& solver, const PhysicsScene& scene,
               const PhysicsJobOutput& output, const PhysicsJobConstants& constants) {
  // The check has to come before *solver: dereferencing an empty shared_ptr is undefined in C++,
  // while this gives the script an ordinary null-reference failure.
  if (!solver) engine::throwNullReference();
  scripting::attachNativeValue(self, std::make_shared<PhysicsJob>(*solver, scene, output, constants));
}
void executeJob(PhysicsJob& job) { job.Execute(); }
void disposeJob(PhysicsJob& job) { job.Dispose(); }
// The optional keeps a null array apart from an empty one: null fails here, whereas an empty list
// goes on to Reset.
void resetJob(PhysicsJob& job, const std::optional<std::vector<Ball>>& balls) {
  if (!balls) engine::throwNullReference();
  job.Reset(*balls);
}
// Returns the scene record by value. Replacing one of the buffers on the object a script gets here
// leaves the job as it was until that object is assigned back to Scene; Output works the same way.
PhysicsScene jobScene(PhysicsJob& job) { return job.Scene; }
void setJobScene(PhysicsJob& job, const PhysicsScene& scene) { job.Scene = scene; }
PhysicsJobOutput jobOutput(PhysicsJob& job) { return job.Output; }
void setJobOutput(PhysicsJob& job, const PhysicsJobOutput& output) { job.Output = output; }
// Also a copy: editing a member of the returned constants does nothing to the job until the whole
// struct is set again.
PhysicsJobConstants jobConstants(PhysicsJob& job) { return job.Constants; }
void setJobConstants(PhysicsJob& job, const PhysicsJobConstants& constants) { job.Constants = constants; }
// The job's own copy of the solver, as a new solver object.
std::shared_ptr<PhysicsSolver> jobSolver(PhysicsJob& job) { return std::make_shared<PhysicsSolver>(job.Solver); }
// Copies the solver's value into the job, which keeps no link to the script's object. Reading
// Solver afterwards therefore gives another object than the one assigned.
void setJobSolver(PhysicsJob& job, const std::shared_ptr<PhysicsSolver>& solver) {
  if (!solver) engine::throwNullReference();
  job.Solver = *solver;
}

// The job is an argument here, not the object the call is made on, so it can be null and is
// checked before it is dereferenced.
void doScheduleComplete(const std::shared_ptr<PhysicsJob>& job) {
  if (!job) engine::throwNullReference();
  UtilBilliards::DoScheduleComplete(*job);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // Bound with no members, since the constants cross as bytes and their fields belong to the
  // facade struct.
  table.bindStruct<PhysicsJobConstants>("ovk.solvers", "PhysicsJobConstants");

  // Attach must run before any other member, because it supplies the native value the rest work
  // on. It and the two buffer properties are internal, meant for the facade, which shows the
  // buffers as NativeArrays.
  table.bindClass<PhysicsJobOutput>("ovk.solvers", "PhysicsJobOutput")
      .staticMethod<&attachOutput>("Attach", MemberOptions{"self", "constants", "allocator"}.asInternal())
      .property<&outputEvents, &setOutputEvents>("EventsBuffer", scripting::internalMember())
      .property<&outputEventsCount, &setOutputEventsCount>("EventsCountBuffer", scripting::internalMember())
      .method<&resetEventCount>("ResetEventCount")
      .method<&addEvent>("AddEvent", {"e"})
      .method<&setEventCount>("SetEventCount", {"count"})
      .method<&eventCount>("GetEventCount")
      .method<&hasEvent>("HasEvent")
      .method<&lastEvent>("GetLastEvent")
      .method<&accumulatedEventTime>("GetAccumulatedEventTime")
      .method<&disposeOutput>("Dispose");

  // The names given to Attach follow the parameter order of attachJob, self included, because it
  // is a static method; for Reset, the job itself is left out of the list.
  table.bindClass<PhysicsJob>("ovk.solvers", "PhysicsJob")
      .staticMethod<&attachJob>("Attach", MemberOptions{"self", "solver", "scene", "output", "constants"}.asInternal())
      .property<&jobConstants, &setJobConstants>("Constants")
      .property<&jobSolver, &setJobSolver>("Solver")
      .property<&jobScene, &setJobScene>("Scene")
      .property<&jobOutput, &setJobOutput>("Output")
      .method<&executeJob>("Execute")
      .method<&resetJob>("Reset", {"balls"})
      .method<&disposeJob>("Dispose");

  // Util is also bound in util_billiards.cpp. Each unit adds its own methods to the one script
  // class, so a new name here must not clash with those.
  table.bindStaticClass("", "Util").staticMethod<&doScheduleComplete>("DoScheduleComplete", {"job"});
}
