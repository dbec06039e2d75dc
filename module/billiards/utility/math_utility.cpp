#include "module/billiards/utility/math_utility.h"

#include <vector>

namespace ovk::utility {

bool MathUtility::IsPointInPolygon(const Array<engine::Vector3>& points, const engine::Vector3& point) {
  const std::vector<engine::Vector3>& p = require(points);
  const float px = point.x;
  const float pz = point.z;
  bool inside = false;
  // Each edge from the previous point to this one that straddles the point's z toggles
  // inside when it crosses z to the left of the point. An edge along z = pz straddles nothing.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const float zi = p[i].z;
    const float zj = p[j].z;
    if ((zi < pz && zj >= pz) || (zi >= pz && zj < pz)) {
      const float xc = p[i].x + ((pz - zi) / (zj - zi)) * (p[j].x - p[i].x);
      if (px > xc) inside = !inside;
    }
  }
  return inside;
}

bool MathUtility::IsPointInPolygon(const objects::Polygon& polygon, const engine::Vector3& point) {
  return IsPointInPolygon(polygon.Points(), point);
}

}  // namespace ovk::utility
