/*
 * Turns scene components into solver records, with one overload for each kind that builds a fresh
 * array in input order. Hole positions and cushion points are read during the call, so moving a
 * component afterwards does not reach the records.
 */
#include "module/billiards/billiard_scene_conversion.h"

#include "engine/core/transform.h"
#include "module/billiards/fendo/widen.h"

namespace ovk {

using engine::Ref;
using fendo::widen;

Array<objects::Ball> BilliardSceneConversion::ToManaged(const Array<Ref<fendo::FendoBall>>& balls) {
  auto converted = makeArray<objects::Ball>();
  for (const Ref<fendo::FendoBall>& ball : require(balls)) converted->push_back(ball->Data());
  return converted;
}

Array<objects::Hole> BilliardSceneConversion::ToManaged(const Array<Ref<fendo::FendoHole>>& holes) {
  auto converted = makeArray<objects::Hole>();
  for (const Ref<fendo::FendoHole>& hole : require(holes)) {
    converted->emplace_back(hole->Identifier, hole->Radius, widen(hole->transform()->position()));
  }
  return converted;
}

Array<objects::Cushion> BilliardSceneConversion::ToManaged(const Array<Ref<fendo::FendoCushion>>& cushions) {
  auto converted = makeArray<objects::Cushion>();
  for (const Ref<fendo::FendoCushion>& cushion : require(cushions)) {
    const std::vector<engine::Vector3>& points = require(cushion->Points);
    // Written as k + 1 < size because size() - 1 would wrap around for an empty polyline. Four
    // points give the segments 0-1, 1-2 and 2-3, which share the cushion's identifier, so GetIndex
    // finds the first of them.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      converted->emplace_back(cushion->Identifier, widen(points[k]), widen(points[k + 1]), cushion->Height);
    }
  }
  return converted;
}

Array<objects::Polygon> BilliardSceneConversion::ToManaged(const Array<Ref<fendo::FendoPolygon>>& polygons) {
  auto converted = makeArray<objects::Polygon>();
  for (const Ref<fendo::FendoPolygon>& polygon : require(polygons)) {
    converted->emplace_back(polygon->Identifier, makeArray(require(polygon->Points)));
  }
  return converted;
}

}  // namespace ovk
