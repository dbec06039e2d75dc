#pragma once

#include <cstdint>

namespace ovk::solvers {

// Limits of one batch of the physics job: the event buffer's capacity and the simulated time
// after which a batch stops.
struct PhysicsJobConstants {
  std::int32_t MaximumEventsPerStep = 0;
  double MinimumEventTime = 0.0;
};

}  // namespace ovk::solvers
