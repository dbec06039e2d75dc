#include "engine/core/random.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace engine {

namespace {

struct Source {
  std::mutex mutex;
  std::mt19937 generator{5489u};
};

Source& source() {
  static Source s;
  return s;
}

// 24 random bits as a float in [0, 1): every value is exact.
float unitFloat(std::mt19937& generator) { return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f); }

}  // namespace

void Random::InitState(unsigned seed) {
  std::lock_guard lock(source().mutex);
  source().generator.seed(seed);
}

float Random::value() {
  std::lock_guard lock(source().mutex);
  return unitFloat(source().generator);
}

Vector3 Random::insideUnitSphere() {
  std::lock_guard lock(source().mutex);
  std::mt19937& generator = source().generator;
  // Points of the cube [-1, 1)^3 until one falls inside the ball.
  for (;;) {
    const Vector3 p{unitFloat(generator) * 2.0f - 1.0f, unitFloat(generator) * 2.0f - 1.0f,
                    unitFloat(generator) * 2.0f - 1.0f};
    if (p.sqrMagnitude() < 1.0f) return p;
  }
}

}  // namespace engine
