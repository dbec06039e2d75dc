/*
 * Defines the vector value type that the rotation code uses for points, axes and directions.
 * Operators and static helpers return new values, and the compound assignments and Normalize write
 * such a result back into the object. Several helpers build on others: Lerp clamps and calls
 * LerpUnclamped, and ProjectOnPlane subtracts what Project returns. The short arithmetic is inline
 * here, while functions with degenerate cases are defined out of line.
 */
#pragma once
// A 3D vector in single precision. == compares approximately (the squared distance below
// 1e-10), as script code expects; Equals compares exactly.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  // A 2D vector widens implicitly with z = 0; narrowing back is explicit.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
  // Drops z, so it must be asked for by name; an implicit conversion would let a 3D vector lose
  // its depth unnoticed.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  // Forward is +z, and with these axes Cross(up, forward) is right, the order LookRotation relies
  // on.
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Component 0, 1 or 2; anything else throws IndexOutOfRangeException.
  float operator[](int index) const;
  // The reference points into this vector, so v[1] = 2 writes y and the reference must not outlive
  // v.
  float& operator[](int index);

  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  // Cheaper than magnitude() when lengths are just compared; the other side must then be squared
  // too.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // This vector divided by its length, or zero when the length is at most 1e-5.
  Vector3 normalized() const;
  // A vector too short to normalise becomes zero, so the result is not guaranteed to have length
  // 1.
  void Normalize() { *this = normalized(); }

  Vector3 operator+(const Vector3& b) const { return {x + b.x, y + b.y, z + b.z}; }
  Vector3 operator-(const Vector3& b) const { return {x - b.x, y - b.y, z - b.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float d) const { return {x * d, y * d, z * d}; }
  Vector3 operator/(float d) const { return {x / d, y / d, z / d}; }
  friend Vector3 operator*(float d, const Vector3& v) { return {v.x * d, v.y * d, v.z * d}; }
  Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
  Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }

  // Vectors about 1e-5 or more apart differ. The relation is not transitive: a may equal b and b
  // equal c while a and c differ, so it does not suit hash or ordering keys. A NaN component makes
  // a vector unequal even to itself.
  bool operator==(const Vector3& b) const { return (*this - b).sqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(const Vector3& b) const { return !(*this == b); }
  bool Equals(const Vector3& b) const { return x == b.x && y == b.y && z == b.z; }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments negates the result: Cross(right, up) is forward,
  // Cross(up, right) is back. Parallel or zero inputs give a zero vector, which callers can test
  // for.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // A t outside [0, 1] extrapolates: from x = 2 to x = 6, t = 1.5 gives 8. At t = 1 rounding may
  // leave the result slightly off b.
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
  // The unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  // When planeNormal is nearly zero, Project returns zero and v comes back unchanged.
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
  // normal must have unit length, since its scale enters the result squared. Direction (1, -1, 0)
  // on normal (0, 1, 0) has dot product -1, so twice the normal is added, giving (1, 1, 0).
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  // Works per component, so the result can mix both inputs. fmin returns the other operand when
  // one is NaN.
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
  }

  // "(x, y, z)" with each component in the number format (default "F1").
  std::string ToString() const { return ToString("F1"); }
  std::string ToString(std::string_view format) const;
};

}  // namespace engine
