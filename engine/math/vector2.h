#pragma once
// A 2D vector in single precision. == compares approximately (the squared distance below
// 1e-10), as script code expects; Equals compares exactly.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Component 0 or 1; anything else throws IndexOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);

  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // This vector divided by its length, or zero when the length is at most 1e-5.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  Vector2 operator+(const Vector2& b) const { return {x + b.x, y + b.y}; }
  Vector2 operator-(const Vector2& b) const { return {x - b.x, y - b.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float d) const { return {x * d, y * d}; }
  Vector2 operator/(float d) const { return {x / d, y / d}; }
  friend Vector2 operator*(float d, const Vector2& v) { return {v.x * d, v.y * d}; }
  Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
  Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }

  bool operator==(const Vector2& b) const { return (*this - b).sqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(const Vector2& b) const { return !(*this == b); }
  bool Equals(const Vector2& b) const { return x == b.x && y == b.y; }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
  // The unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  static Vector2 Min(const Vector2& a, const Vector2& b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
  static Vector2 Max(const Vector2& a, const Vector2& b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

  // "(x, y)" with each component in the number format (default "F1").
  std::string ToString() const { return ToString("F1"); }
  std::string ToString(std::string_view format) const;
};

}  // namespace engine
