/*
 * Provides the four-component versions of indexing, normalising, stepping and formatting, with w
 * treated like the other components in lengths and distances.
 */
#include "engine/math/vector4.h"

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

namespace engine {

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float& Vector4::operator[](int index) {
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
      throw IndexOutOfRangeException("Invalid Vector4 index!");
  }
}

Vector4 Vector4::normalized() const {
  float length = magnitude();
  // The length includes w, so this is not a division by w: (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8).
  return length > 1e-05f ? *this / length : zero();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
  Vector4 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Zero distance must return before the division below, and a negative maxDelta must not snap,
  // because its square would look like a valid reach.
  if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDelta;
}

std::string Vector4::ToString(std::string_view format) const {
  return "(" + formatNumber(x, format) + ", " + formatNumber(y, format) + ", " + formatNumber(z, format) + ", " +
         formatNumber(w, format) + ")";
}

}  // namespace engine
