#pragma once
// Scalar rules shared by the billiards solver. The NaN behaviour of each is part of the
// solver's results, so they are written out instead of using std::min, std::max or fmin.

namespace ovk::solvers {

// The double epsilon, 2^-52.
inline constexpr double kEpsilon = 2.220446049250313e-16;

// 1, -1 or 0; NaN gives 0.
constexpr int signOf(double value) {
  if (value > 0.0) return 1;
  if (value < 0.0) return -1;
  return 0;
}

// a when it is below b, else b (so a NaN a gives b).
constexpr double smallerOf(double a, double b) { return a < b ? a : b; }

// a when it is above b, else b (so a NaN a gives b).
constexpr double largerOf(double a, double b) { return a > b ? a : b; }

}  // namespace ovk::solvers
