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

using engine_bindings::bufferOfField;
using engine_bindings::NativeBuffer;
using engine_bindings::replaceField;
using engine_bindings::whileHeld;

// The output is built from the constants, which carry the event capacity, and is stored by value
// in the script object. The job in attachJob is stored through a shared pointer instead.
void attachOutput(MonoObject* self, const PhysicsJobConstants& constants, engine::Allocator allocator) {
  scripting::attachNativeValue(self, PhysicsJobOutput(constants, allocator));
}
// The script receives a buffer over the field's own memory, not a copy of the events, so what it
// writes there is what later calls on the output read.
std::shared_ptr<NativeBuffer> outputEvents(PhysicsJobOutput& output) { return bufferOfField(output, output.Events); }
// This changes which buffer the output uses. Only Events is named here, so the count is not
// adjusted to the new contents; the caller has to set it to match.
void setOutputEvents(PhysicsJobOutput& output, const std::shared_ptr<NativeBuffer>& buffer) {
  replaceField(output, output.Events, buffer);
}
// The count lives in a buffer of its own and not in a plain integer. Copies of an output share
// their buffers, so a count raised through one copy is seen through the others.
std::shared_ptr<NativeBuffer> outputEventsCount(PhysicsJobOutput& output) {
  return bufferOfField(output, output.EventsCount);
}
void setOutputEventsCount(PhysicsJobOutput& output, const std::shared_ptr<NativeBuffer>& buffer) {
  replaceField(output, output.EventsCount, buffer);
}
// The output's members, each under the output's field lock (another script thread may
// replace a field meanwhile) and holding the buffers it uses for the call (another may
// dispose them).
template <class Step, class... Buffers>
auto whileLockedAndHeld(const PhysicsJobOutput& output, Step step, const Buffers&... buffers) {
  // Two guards are needed: the lock stops a field from being replaced, the hold stops a buffer
  // from being disposed. The buffers arrive as references to the output's fields and are held only
  // after the lock is taken, so the buffer that is held is also the one the step uses. The step's
  // result is returned through both lambdas, which lets the same template serve steps that return
  // nothing.
  return output.fieldLock().whileLocked([&] { return whileHeld(step, buffers...); });
}
// Only the count changes, so only its buffer is held.
void resetEventCount(PhysicsJobOutput& output) {
  whileLockedAndHeld(
      output, [&] { output.ResetEventCount(); }, output.EventsCount);
}
// The count gives the position and the event goes into Events, so both buffers are held. With 3
// valid events the new one is stored at index 3 and the count becomes 4.
void addEvent(PhysicsJobOutput& output, const PhysicsSolver::Event& e) {
  whileLockedAndHeld(
      output, [&] { output.AddEvent(e); }, output.Events, output.EventsCount);
}
// The value is passed on as it is. A count beyond the buffer shows itself only later, when some
// call reads or adds an event at that position.
void setEventCount(PhysicsJobOutput& output, int count) {
  whileLockedAndHeld(
      output, [&] { output.SetEventCount(count); }, output.EventsCount);
}
int eventCount(PhysicsJobOutput& output) {
  return whileLockedAndHeld(
      output, [&] { return output.GetEventCount(); }, output.EventsCount);
}
// Each call takes the lock for itself, so HasEvent followed by GetLastEvent is two separate steps,
// and another thread may change the count between them.
bool hasEvent(PhysicsJobOutput& output) {
  return whileLockedAndHeld(
      output, [&] { return output.HasEvent(); }, output.EventsCount);
}
// The count selects the event, so both buffers are held. The event is returned by value and stays
// usable after the hold has ended.
PhysicsSolver::Event lastEvent(PhysicsJobOutput& output) {
  return whileLockedAndHeld(
      output, [&] { return output.GetLastEvent(); }, output.Events, output.EventsCount);
}
// An event's Time is counted from the state in which it was searched, not from the start of the
// batch, so the sum gives the time covered: events at 0.25 and then 0.5 seconds give 0.75.
double accumulatedEventTime(PhysicsJobOutput& output) {
  return whileLockedAndHeld(
      output, [&] { return output.GetAccumulatedEventTime(); }, output.Events, output.EventsCount);
}
void disposeOutput(PhysicsJobOutput& output) { output.Dispose(); }

// The solver is copied into the job, so later changes to the script's solver do not reach it. The
// scene and the output go on sharing their buffers with the script's objects.
void attachJob(MonoObject* self, const std::shared_ptr<PhysicsSolver>& solver, const PhysicsScene& scene,
               const PhysicsJobOutput& output, const PhysicsJobConstants& constants) {
  // The solver is the one argument that arrives as a pointer and may be null. It is tested before
  // it is dereferenced, so the script gets an exception and no undefined behaviour.
  if (!solver) engine::throwNullReference();
  scripting::attachNativeValue(self, std::make_shared<PhysicsJob>(*solver, scene, output, constants));
}
void executeJob(PhysicsJob& job) { job.Execute(); }
void disposeJob(PhysicsJob& job) { job.Dispose(); }
// The optional keeps null apart from an empty array: null throws here, while an empty array goes
// on to Reset and its rule on matching lengths.
void resetJob(PhysicsJob& job, const std::optional<std::vector<Ball>>& balls) {
  if (!balls) engine::throwNullReference();
  job.Reset(*balls);
}
PhysicsScene jobScene(PhysicsJob& job) { return job.Scene; }
void setJobScene(PhysicsJob& job, const PhysicsScene& scene) { job.Scene = scene; }
PhysicsJobOutput jobOutput(PhysicsJob& job) { return job.Output; }
void setJobOutput(PhysicsJob& job, const PhysicsJobOutput& output) { job.Output = output; }
// The scene and the output guard their own fields; the job's lock guards these two.
PhysicsJobConstants jobConstants(PhysicsJob& job) { return job.fieldLock().read(job.Constants); }
// The record is replaced as a whole under the same lock that jobConstants reads with, so a reader
// gets either the old limits or the new ones and never a mixture.
void setJobConstants(PhysicsJob& job, const PhysicsJobConstants& constants) {
  job.fieldLock().replace(job.Constants, constants);
}
// The job's own copy of the solver, as a new solver object.
std::shared_ptr<PhysicsSolver> jobSolver(PhysicsJob& job) {
  // The copy is taken under the lock and then wrapped in a new object. Two reads therefore give
  // two different solvers, and changing one affects the job only after it is assigned back.
  return std::make_shared<PhysicsSolver>(job.fieldLock().read(job.Solver));
}
void setJobSolver(PhysicsJob& job, const std::shared_ptr<PhysicsSolver>& solver) {
  // The pointer is tested first because the next line copies the solver through it.
  if (!solver) engine::throwNullReference();
  job.fieldLock().replace(job.Solver, *solver);
}

// The job is an argument here, not the object the call is made on, so a script can pass null. The
// call waits for the worker, so the reference handed over stays valid for the whole run.
void doScheduleComplete(const std::shared_ptr<PhysicsJob>& job) {
  if (!job) engine::throwNullReference();
  UtilBilliards::DoScheduleComplete(*job);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // The limits are bound as a struct and cross by value. The output and the job are classes with
  // an identity of their own, so each has an Attach that fills a script object already made,
  // passed as self.
  table.bindStruct<PhysicsJobConstants>("ovk.solvers", "PhysicsJobConstants")
      .doc(
          "The limits of one batch of a shot: the event buffer's capacity and the simulated time after which a "
          "batch stops.");

  table.bindClass<PhysicsJobOutput>("ovk.solvers", "PhysicsJobOutput")
      .doc(
          "The event buffer of a batch: the events found and how many at its start are valid. Copies share the "
          "buffers; its maker releases them with Dispose (or through PhysicsJob.Dispose). The count is not "
          "checked when set: keep it within 0 .. MaximumEventsPerStep; an event read or added past the buffer "
          "throws IndexOutOfRangeException.")
      .staticMethod<&attachOutput>("Attach", MemberOptions{"self", "constants", "allocator"}.asInternal())
      .property<&outputEvents, &setOutputEvents>("EventsBuffer", scripting::internalMember())
      .property<&outputEventsCount, &setOutputEventsCount>("EventsCountBuffer", scripting::internalMember())
      .method<&resetEventCount>("ResetEventCount", scripting::doc("Sets the count of valid events to 0."))
      .method<&addEvent>("AddEvent", MemberOptions{"e"}.doc("Stores the event after the valid ones and counts it."))
      .method<&setEventCount>("SetEventCount", MemberOptions{"count"}.doc("Sets the count of valid events."))
      .method<&eventCount>("GetEventCount", scripting::doc("The count of valid events."))
      .method<&hasEvent>("HasEvent", scripting::doc("Whether the count of valid events is above 0."))
      .method<&lastEvent>(
          "GetLastEvent",
          scripting::doc("The last valid event, or the empty event (every field 0, Type None) when there is none."))
      .method<&accumulatedEventTime>(
          "GetAccumulatedEventTime",
          scripting::doc("The sum of the valid events' Time, with their signs, in seconds; 0 when there is none."))
      .method<&disposeOutput>("Dispose", scripting::doc("Releases Events, then EventsCount."));

  // A shot starts with Reset to load the balls and a count of 0, followed by repeated runs. Each
  // run begins by applying the last event in the buffer, so a count left over from the previous
  // shot would make the first run apply an old event to the new balls. Between runs the count must
  // be kept, or the pending event would be lost.
  table.bindClass<PhysicsJob>("ovk.solvers", "PhysicsJob")
      .doc(
          "One batch of a shot: applies the last event found and searches the next, again and again, until the "
          "batch has covered MinimumEventTime or filled its event buffer. The scene after a batch stands just "
          "before its last event, which the next run applies first. Run it with Util.DoScheduleComplete.")
      .staticMethod<&attachJob>("Attach", MemberOptions{"self", "solver", "scene", "output", "constants"}.asInternal())
      .property<&jobConstants, &setJobConstants>("Constants", scripting::doc("The batch's limits."))
      .property<&jobSolver, &setJobSolver>(
          "Solver", scripting::doc("The job's own copy of the solver: reading gives a new solver with its constants, "
                                   "writing copies the given one (null throws NullReferenceException)."))
      .property<&jobScene, &setJobScene>(
          "Scene", scripting::doc("The scene the job steps; it shares its buffers with the one read or written."))
      .property<&jobOutput, &setJobOutput>(
          "Output",
          scripting::doc("The event buffer the job fills; it shares its buffers with the one read or written."))
      .method<&executeJob>("Execute", scripting::doc("Runs one batch on the calling thread."))
      .method<&resetJob>("Reset",
                         MemberOptions{"balls"}.doc(
                             "Copies the balls into the scene's ball buffer (the lengths must match; null throws "
                             "NullReferenceException). The event count stays: set it to 0 before a new shot."))
      .method<&disposeJob>(
          "Dispose",
          scripting::doc(
              "Releases the scene's buffers, then the output's: dispose either the job or its two parts, not both."));

  // The runner returns nothing: the script reads the results from the job's Output and Scene once
  // the call comes back.
  table.bindStaticClass("", "Util")
      .doc(
          "The module's general helpers for game scripts: routines run on the game manager, object references "
          "and memory sizes, and the billiards batch runner with its event and ball queries.")
      .staticMethod<&doScheduleComplete>(
          "DoScheduleComplete",
          MemberOptions{"job"}.doc(
              "Runs one batch of the job on an engine worker thread and waits until it is done; null "
              "throws NullReferenceException."));
}
