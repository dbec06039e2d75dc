#pragma once
// What the physics reads of transforms: exact comparisons (the engine types' own allow for
// rounding, and a move by code smaller than that would be missed) and the scale as the
// product of the local scales up the hierarchy (exact where those are, where the scale read
// back through rotated matrices is not, and would rebuild shapes for nothing).

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

inline bool same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

inline Vector3 scaleOf(const Transform* t) {
  Vector3 scale{1.0f, 1.0f, 1.0f};
  for (; t; t = t->parent()) {
    const Vector3& s = t->localScale();
    scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
  }
  return scale;
}

}  // namespace engine
