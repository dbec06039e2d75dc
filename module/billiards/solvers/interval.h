#pragma once

namespace ovk::solvers {

// A closed range of the time axis, as the root isolation hands it on.
struct Interval {
  const double Low;
  const double High;

  constexpr Interval(double low, double high) : Low(low), High(high) {}
  static constexpr Interval Zero() { return Interval(0.0, 0.0); }
};

}  // namespace ovk::solvers
