#pragma once
// Point in polygon for the table's area outlines: the even-odd rule in the x-z plane, in
// single precision (y is ignored).

#include "engine/math/vector3.h"
#include "module/billiards/managed_array.h"
#include "module/billiards/objects/polygon.h"

namespace ovk::utility {

class MathUtility {
 public:
  // False for no points; a missing array is a null-reference failure.
  static bool IsPointInPolygon(const Array<engine::Vector3>& points, const engine::Vector3& point);
  static bool IsPointInPolygon(const objects::Polygon& polygon, const engine::Vector3& point);
};

}  // namespace ovk::utility
