/*
 * Holds the Vector2 operations that need a branch for degenerate input: indexing, normalising,
 * stepping and measuring angles, plus formatting.
 */
#include "engine/math/vector2.h"

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

namespace engine {

float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float& Vector2::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw IndexOutOfRangeException("Invalid Vector2 index!");
  }
}

Vector2 Vector2::normalized() const {
  float length = magnitude();
  return length > 1e-05f ? *this / length : zero();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
  Vector2 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Comparing squares avoids a root, and returning target itself ends the motion exactly there. A
  // negative maxDelta must skip the snap, since squaring loses its sign; it then moves away from
  // target. From (0, 0) to (3, 4) with maxDelta 2 the step is (1.2, 1.6).
  if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

std::string Vector2::ToString(std::string_view format) const {
  return "(" + formatNumber(x, format) + ", " + formatNumber(y, format) + ")";
}

}  // namespace engine
