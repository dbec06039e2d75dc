/*
 * Keeps a batch's events in one shared buffer and their count in another, so an append through one
 * copy of the record shows in the others.
 */
#include "module/billiards/solvers/physics_job_output.h"

#include <utility>

namespace ovk::solvers {

PhysicsJobOutput::PhysicsJobOutput(const PhysicsJobConstants& constants, engine::Allocator allocator)
    : Events(constants.MaximumEventsPerStep, allocator), EventsCount(1, allocator) {}

PhysicsJobOutput::PhysicsJobOutput(const PhysicsJobOutput& other) {
  other.fieldLock_.whileLocked([&] {
    Events = other.Events;
    EventsCount = other.EventsCount;
  });
}

PhysicsJobOutput& PhysicsJobOutput::operator=(const PhysicsJobOutput& other) {
  // The copy takes and releases the other record's lock before this one's is taken, so the two are
  // not held together and self-assignment works.
  PhysicsJobOutput given(other);
  fieldLock_.whileLocked([&] {
    std::swap(Events, given.Events);
    std::swap(EventsCount, given.EventsCount);
  });
  return *this;
}

void PhysicsJobOutput::AddEvent(const Event& e) const {
  const std::int32_t count = GetEventCount();
  // Storing comes before counting: when the buffer is full the checked index fails here and the
  // count stays unchanged.
  Events[count] = e;
  SetEventCount(count + 1);
}

PhysicsJobOutput::Event PhysicsJobOutput::GetLastEvent() const {
  const std::int32_t count = GetEventCount();
  if (count <= 0) return Event{};
  return Events[count - 1];
}

double PhysicsJobOutput::GetAccumulatedEventTime() const {
  const std::int32_t count = GetEventCount();
  double sum = 0.0;
  for (std::int32_t i = 0; i < count; ++i) sum = sum + Events[i].Time;
  return sum;
}

void PhysicsJobOutput::Dispose() const {
  const PhysicsJobOutput output(*this);
  output.Events.Dispose();
  output.EventsCount.Dispose();
}

}  // namespace ovk::solvers
