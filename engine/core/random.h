#pragma once
// The engine's random source: one process-wide generator, seeded with a fixed value at start
// so that runs repeat unless a seed is set. Callable from any thread.

#include "engine/math/vector3.h"

namespace engine {

class Random {
 public:
  static void InitState(unsigned seed);
  // Uniform in [0, 1).
  static float value();
  // Uniform in the ball of radius 1 about the origin.
  static Vector3 insideUnitSphere();
};

}  // namespace engine
