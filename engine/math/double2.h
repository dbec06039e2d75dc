#pragma once
// A plain pair of doubles. Every operation is one IEEE operation per component, so results
// are the same wherever the same expression is evaluated.

namespace engine {

struct double2 {
  double x = 0.0;
  double y = 0.0;

  constexpr double2() = default;
  constexpr double2(double xValue, double yValue) : x(xValue), y(yValue) {}

  friend constexpr double2 operator+(const double2& a, const double2& b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr double2 operator-(const double2& a, const double2& b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr double2 operator-(const double2& a) { return {-a.x, -a.y}; }
  friend constexpr double2 operator*(const double2& a, double s) { return {a.x * s, a.y * s}; }
  friend constexpr double2 operator*(double s, const double2& a) { return {s * a.x, s * a.y}; }
  friend constexpr bool operator==(const double2& a, const double2& b) = default;
};

}  // namespace engine
