#include "module/billiards/solvers/physics_job_output.h"

namespace ovk::solvers {

PhysicsJobOutput::PhysicsJobOutput(const PhysicsJobConstants& constants, engine::Allocator allocator)
    : Events(constants.MaximumEventsPerStep, allocator), EventsCount(1, allocator) {}

void PhysicsJobOutput::AddEvent(const Event& e) const {
  const std::int32_t count = GetEventCount();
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
  Events.Dispose();
  EventsCount.Dispose();
}

}  // namespace ovk::solvers
