/*
 * Builds rotations from Euler angles, an axis and angle, or direction pairs, reads them back as
 * angles, blends between them and applies them to points. Angle inputs are halved before sine and
 * cosine, since a quaternion stores half the turn. Normalize is the shared last step of the basis
 * conversion, the direction pair and both interpolations, so their intermediate sums need not have
 * unit length. RotateTowards chains Angle and SlerpUnclamped, and SlerpUnclamped hands nearly
 * equal inputs to LerpUnclamped. Since q and -q are the same rotation, Angle and the
 * interpolations deal with the sign of the dot product first.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

namespace engine {

namespace {

// Scaling by -1 keeps the rotation; other factors change the norm, so the interpolations normalise
// after summing.
Quaternion scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// The rotation whose matrix has the columns right, up and forward (orthonormal).
Quaternion fromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // For a rotation matrix the trace is 4w² - 1, so a positive trace means |w| > 0.5 and s = 4|w|
  // is above 2, a divisor well away from zero. The identity has trace 3, giving s = 4 and w = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    // With w small, the largest diagonal element picks the largest of x, y and z as the divisor
    // instead. Half a turn about x has the diagonal 1, -1, -1, so s = 4, x = 1 and the rest are 0.
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

// Shares the switch and its exception with the mutable overload; the reference is just read, so
// the const object is not changed.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

float& Quaternion::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw IndexOutOfRangeException("Invalid Quaternion index!");
  }
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return EulerRadians(Vector3(xDegrees * Mathf::Deg2Rad, yDegrees * Mathf::Deg2Rad, zDegrees * Mathf::Deg2Rad));
}

Quaternion Quaternion::EulerRadians(const Vector3& radians) {
  // With y = 90 degrees and x = z = 0, sy and cy are both about 0.7071 and the result is (0,
  // 0.7071, 0, 0.7071).
  float sx = std::sin(radians.x * 0.5f), cx = std::cos(radians.x * 0.5f);
  float sy = std::sin(radians.y * 0.5f), cy = std::cos(radians.y * 0.5f);
  float sz = std::sin(radians.z * 0.5f), cz = std::cos(radians.z * 0.5f);
  // qY * qX * qZ written out.
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
  // The rotation matrix R = Ry Rx Rz of this quaternion, in double for stable angles near
  // the poles; dividing by the squared norm allows a quaternion that is not quite unit.
  double qx = x, qy = y, qz = z, qw = w;
  double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n == 0.0) return Vector3::zero();
  double r02 = 2.0 * (qx * qz + qw * qy) / n;
  double r22 = 1.0 - 2.0 * (qx * qx + qy * qy) / n;
  double r12 = 2.0 * (qy * qz - qw * qx) / n;
  double r10 = 2.0 * (qx * qy + qw * qz) / n;
  double r11 = 1.0 - 2.0 * (qx * qx + qz * qz) / n;
  // r02 and r22 are cos x times sin y and cos y, so this root is |cos x|. Being non-negative, it
  // limits x to [-90, 90] before wrapping: Euler(100, 0, 0) reads back as (80, 180, 180), the same
  // rotation in other angles.
  double cosX = std::sqrt(r02 * r02 + r22 * r22);
  // atan2 accepts a sine that rounding has pushed past 1, where asin would give NaN.
  double ax = std::atan2(-r12, cosX);
  double ay, az;
  if (cosX > 1e-6) {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: only y + z (or y - z) is defined; all of it goes to y.
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz) / n;
    // With z taken as 0 the first matrix column is (cos y, 0, -sin y), which still gives y when
    // r02 and r22 have vanished.
    double r20 = 2.0 * (qx * qz - qw * qy) / n;
    ay = std::atan2(-r20, r00);
    az = 0.0;
  }
  // atan2 yields negative angles too; wrapping turns -90 into 270.
  return {Mathf::Repeat360(float(ax) * Mathf::Rad2Deg), Mathf::Repeat360(float(ay) * Mathf::Rad2Deg),
          Mathf::Repeat360(float(az) * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  // normalized() returns an exact zero for a very short axis, so the exact comparison is enough
  // here.
  if (n.Equals(Vector3::zero())) return identity();
  float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  Vector3 f = forward.normalized();
  if (f.Equals(Vector3::zero())) return identity();
  Vector3 r = Vector3::Cross(upwards, f);
  // An upwards that is zero or parallel to f leaves the roll undefined, so the shortest turn from
  // +z to f is used.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r = r.normalized();
  // Up is rebuilt from f and r because upwards need not be perpendicular to f; the cross product
  // of two perpendicular unit vectors is already a unit vector.
  return fromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a.Equals(Vector3::zero()) || b.Equals(Vector3::zero())) return identity();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  if (d <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis perpendicular to them.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // The cross product with right vanishes when a lies along x; up cannot be parallel to a in
    // that case.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin θ and 1 + d is 1 + cos θ, which is the half-angle quaternion
  // times 2 cos(θ/2); normalising removes that factor. From right to up gives (0, 0, 1, 1), then
  // (0, 0, 0.7071, 0.7071), a quarter turn about z. Near θ = 180 degrees all four components
  // approach zero, hence the separate branch above.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q zero degrees apart, and the cap keeps rounding from taking
  // acos out of its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // The cutoff reports rotations closer than about 0.16 degrees as exactly 0, which RotateTowards
  // tests for.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float sqrNorm = Dot(q, q);
  Quaternion conjugate{-q.x, -q.y, -q.z, q.w};
  // A zero quaternion takes this exit as well, which avoids dividing by zero.
  if (sqrNorm == 1.0f || sqrNorm == 0.0f) return conjugate;
  return scaled(conjugate, 1.0f / sqrNorm);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float length = std::sqrt(Dot(q, q));
  if (length < Mathf::Epsilon) return identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion target = Dot(a, b) < 0.0f ? scaled(b, -1.0f) : b;
  return Normalize(sum(scaled(a, 1.0f - t), scaled(target, t)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosine = Dot(a, b);
  Quaternion target = b;
  if (cosine < 0.0f) {
    cosine = -cosine;
    target = scaled(b, -1.0f);
  }
  // Nearly the same rotation: the arc is a straight line to float precision.
  if (cosine > 0.9995f) return LerpUnclamped(a, target, t);
  float theta = std::acos(cosine);
  float sine = std::sin(theta);
  return Normalize(sum(scaled(a, std::sin((1.0f - t) * theta) / sine), scaled(target, std::sin(t * theta) / sine)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The share of the arc to cover: 30 of 90 degrees gives t = 1/3. The cap at 1 prevents
  // overshoot, while a negative maxDegrees gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

// Expands the quaternion into its rotation matrix and multiplies p by it, which assumes unit
// length. For (0, 0, 0.7071, 0.7071), zz and wz are both 1, so (1, 0, 0) becomes (0, 1, 0).
Vector3 Quaternion::operator*(const Vector3& p) const {
  float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
  float xx = x * x2, yy = y * y2, zz = z * z2;
  float xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
          (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
          (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

std::string Quaternion::ToString(std::string_view format) const {
  return "(" + formatNumber(x, format) + ", " + formatNumber(y, format) + ", " + formatNumber(z, format) + ", " +
         formatNumber(w, format) + ")";
}

}  // namespace engine
