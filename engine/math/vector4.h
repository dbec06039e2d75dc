#pragma once
// A 4D vector in single precision (shader values, tangents, extra vertex channels).
// == compares approximately (the squared distance below 1e-10); Equals compares exactly.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
  // Smaller vectors widen implicitly with the missing components 0; narrowing is explicit.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  constexpr explicit operator Vector3() const { return {x, y, z}; }
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Component 0 to 3; anything else throws IndexOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // This vector divided by its length, or zero when the length is at most 1e-5.
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }

  Vector4 operator+(const Vector4& b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
  Vector4 operator-(const Vector4& b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
  Vector4 operator-() const { return {-x, -y, -z, -w}; }
  Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
  Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
  friend Vector4 operator*(float d, const Vector4& v) { return v * d; }
  Vector4& operator+=(const Vector4& b) { return *this = *this + b; }
  Vector4& operator-=(const Vector4& b) { return *this = *this - b; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }

  bool operator==(const Vector4& b) const { return (*this - b).sqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(const Vector4& b) const { return !(*this == b); }
  bool Equals(const Vector4& b) const { return x == b.x && y == b.y && z == b.z && w == b.w; }

  static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
  static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta);

  // "(x, y, z, w)" with each component in the number format (default "F1").
  std::string ToString() const { return ToString("F1"); }
  std::string ToString(std::string_view format) const;
};

}  // namespace engine
