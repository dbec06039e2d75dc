/*
 * Implements the Vector3 operations that guard a division or an index, along with formatting.
 * Lengths are compared in squared form where possible, so a root is taken just when a vector must
 * be rescaled.
 */
#include "engine/math/vector3.h"

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

namespace engine {

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float& Vector3::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      throw IndexOutOfRangeException("Invalid Vector3 index!");
  }
}

Vector3 Vector3::normalized() const {
  float length = magnitude();
  return length > 1e-05f ? *this / length : zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Coincident points return here, before the division by the distance. A negative maxDelta skips
  // the snap and steps away from target.
  if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sqrLength = Dot(onNormal, onNormal);
  if (sqrLength < Mathf::Epsilon) return zero();
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) is 6 / 4 = 1.5 times onNormal, or (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  // A zero vector also leaves here, before the division. (6, 8, 0) limited to 5 goes on and
  // becomes (3, 4, 0).
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

std::string Vector3::ToString(std::string_view format) const {
  return "(" + formatNumber(x, format) + ", " + formatNumber(y, format) + ", " + formatNumber(z, format) + ")";
}

}  // namespace engine
