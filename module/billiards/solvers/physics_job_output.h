#pragma once
// The events one batch of the physics job found: a buffer of MaximumEventsPerStep events and
// a one-entry buffer holding how many of them are valid. Copies of the record share both.
//
// Every entry is reached through the buffers' checked indexing: a count outside the buffer
// fails with an index-out-of-range error where it is used instead of writing past it.
//
// Game scripts may replace a buffer field on one thread while another copies the record: a
// copy, an assignment and Dispose take the record's field lock, and so must any other access
// to a field of a record that another thread may change (the script bindings' do). The
// members below read the fields unlocked: call them on a copy, or under the lock.

#include <cstdint>

#include "engine/jobs/allocator.h"
#include "engine/jobs/field_lock.h"
#include "engine/jobs/native_array.h"
#include "module/billiards/solvers/physics_job_constants.h"
#include "module/billiards/solvers/physics_solver.h"

namespace ovk::solvers {

struct PhysicsJobOutput {
  using Event = PhysicsSolver::Event;

  engine::NativeArray<Event> Events;
  engine::NativeArray<std::int32_t> EventsCount;

  PhysicsJobOutput() = default;
  // Events of constants.MaximumEventsPerStep empty entries, and a count of 0.
  PhysicsJobOutput(const PhysicsJobConstants& constants, engine::Allocator allocator);
  PhysicsJobOutput(const PhysicsJobOutput& other);
  PhysicsJobOutput& operator=(const PhysicsJobOutput& other);

  void ResetEventCount() const { SetEventCount(0); }
  // Stores e after the valid events.
  void AddEvent(const Event& e) const;
  void SetEventCount(std::int32_t count) const { EventsCount[0] = count; }
  std::int32_t GetEventCount() const { return EventsCount[0]; }
  bool HasEvent() const { return GetEventCount() > 0; }
  // The last valid event, or the empty event when there is none.
  Event GetLastEvent() const;
  // The valid events' times added with their signs, in index order.
  double GetAccumulatedEventTime() const;

  // Events first, then the count.
  void Dispose() const;

  const engine::FieldLock& fieldLock() const { return fieldLock_; }

 private:
  engine::FieldLock fieldLock_;
};

}  // namespace ovk::solvers
