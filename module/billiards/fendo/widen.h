#pragma once
// Scene positions are single precision; the solver works in double.

#include "engine/math/double3.h"
#include "engine/math/vector3.h"

namespace ovk::fendo {

inline engine::double3 widen(const engine::Vector3& v) {
  return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

}  // namespace ovk::fendo
