#pragma once
// Single-precision helpers and the constants the value types share. The constants are the
// float values the managed side uses, so that native and script code compute the same bits.

#include <cmath>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = 0.0174532924f;
  static constexpr float Rad2Deg = 57.29578f;
  // The smallest positive float (a denormal).
  static constexpr float Epsilon = 1.401298e-45f;

  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  // NaN passes through unchanged, as the comparisons leave it.
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  // Equal within a relative tolerance, or within a few denormals near zero.
  static bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-06f * scale, Epsilon * 8.0f);
  }
  // Brings an angle in degrees into [0, 360).
  static float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative angle rounds up to 360 itself; -0 becomes 0.
    if (r >= 360.0f || r == 0.0f) r = 0.0f;
    return r;
  }
};

}  // namespace engine
