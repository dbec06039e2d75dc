#pragma once
// A rotation as a single-precision quaternion (x, y, z, w).
//
// Euler angles are in degrees and applied Z first, then X, then Y: Euler(x, y, z) is
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward). Read back, each angle lies
// in [0, 360). == compares approximately (the dot product above 0.999999), so q and -q, the
// same rotation, are not ==; Equals compares exactly.

#include <string>
#include <string_view>

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // The identity rotation.
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Component 0 to 3 (x, y, z, w); anything else throws IndexOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);

  // The rotation for Euler angles in degrees (each multiplied by Mathf::Deg2Rad first).
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The same from angles already in radians.
  static Quaternion EulerRadians(const Vector3& radians);
  // The Euler angles in degrees, each in [0, 360). At the poles (x = 90 or 270) the whole
  // rotation about the vertical goes to y and z reads 0.
  Vector3 eulerAngles() const;
  void setEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }

  // Rotation by angleDegrees about axis (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
  // The rotation whose forward is `forward` and whose up is as close to `upwards` as
  // possible; identity for a zero forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  // The shortest rotation that turns `from` into `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angle in degrees between two rotations: d = min(|dot|, 1); 0 when d > 0.999999,
  // else 2 acos(d) in degrees.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // The conjugate over the squared norm (the conjugate itself for a unit quaternion).
  static Quaternion Inverse(const Quaternion& q);
  // q over its norm; identity when the norm is (nearly) zero.
  static Quaternion Normalize(const Quaternion& q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Normalised linear interpolation along the shorter arc: when the dot product is negative
  // b is negated first. Lerp clamps t to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Spherical interpolation along the shorter arc; nearly equal rotations fall back to Lerp.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

  // The Hamilton product: (a * b) rotates by b first, then by a.
  Quaternion operator*(const Quaternion& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }
  // The point rotated by this (unit) quaternion.
  Vector3 operator*(const Vector3& point) const;

  bool operator==(const Quaternion& b) const { return Dot(*this, b) > 0.999999f; }
  bool operator!=(const Quaternion& b) const { return !(*this == b); }
  bool Equals(const Quaternion& b) const { return x == b.x && y == b.y && z == b.z && w == b.w; }

  // "(x, y, z, w)" with each component in the number format (default "F1").
  std::string ToString() const { return ToString("F1"); }
  std::string ToString(std::string_view format) const;
};

}  // namespace engine
