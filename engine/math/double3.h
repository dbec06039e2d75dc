#pragma once
// A plain triple of doubles for the billiards physics. Each operation evaluates in one fixed
// order (dot products and squared lengths as ((x*x + y*y) + z*z)) and nothing is fused, so
// two runs of the same expression give the same bits on every machine.

#include <cmath>

namespace engine {

struct double3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr double3() = default;
  constexpr double3(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

  friend constexpr double3 operator+(const double3& a, const double3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr double3 operator-(const double3& a, const double3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr double3 operator-(const double3& a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr double3 operator*(const double3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr double3 operator*(double s, const double3& a) { return {s * a.x, s * a.y, s * a.z}; }
  // Exact component equality (NaN is unequal to itself, 0 equals -0).
  friend constexpr bool operator==(const double3& a, const double3& b) = default;
};

constexpr double dot(const double3& a, const double3& b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

constexpr double3 cross(const double3& a, const double3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr double lengthSquared(const double3& a) { return dot(a, a); }

inline double length(const double3& a) { return std::sqrt(lengthSquared(a)); }

// Below this squared length a vector has no usable direction (the smallest normal float).
inline constexpr double kNormalizeSafeThreshold = 1.1754943508222875e-38;

// The unit vector along a (a times 1/|a|), or zero when a is too short to have a direction.
inline double3 normalizeSafe(const double3& a) {
  double squared = lengthSquared(a);
  if (squared > kNormalizeSafeThreshold) return a * (1.0 / std::sqrt(squared));
  return {};
}

}  // namespace engine
