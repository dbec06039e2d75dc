#pragma once
// The shared part of the table editing tools: factories for the objects of a table (each a
// new object at the scene root carrying its component) and the convex hull of outline points.

#include <span>
#include <string>
#include <vector>

#include "engine/content/material.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/double3.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"
#include "module/billiards/fendo/fendo_ball.h"
#include "module/billiards/fendo/fendo_cushion.h"
#include "module/billiards/fendo/fendo_hole.h"
#include "module/billiards/fendo/fendo_polygon.h"
#include "module/billiards/managed_array.h"

namespace ovk::builders {

// Runs the builders' editor action; tools and tests define it.
struct TableBuilderProbe;

class BuilderBase : public engine::Behaviour {
 public:
  // "Cushion_<identifier>", with a copy of the points.
  fendo::FendoCushion* CreateCushion(int identifier, float height, std::span<const engine::Vector3> points);
  // "Hole_<identifier>" at the position narrowed to single precision. The pocket's depth is
  // not modelled, so pocketHeight is not used.
  fendo::FendoHole* CreateHole(int identifier, float pocketHeight, const engine::double3& position, double radius);
  // "Polygon_<identifier>", with a copy of the points.
  fendo::FendoPolygon* CreatePolygon(int identifier, bool drawMesh, std::span<const engine::Vector3> points);
  // "Ball_<id>" at the position narrowed to single precision, with its model, material and
  // a sphere collider.
  fendo::FendoBall* CreateBall(int id, double radius, double mass, const engine::Ref<engine::Mesh>& mesh,
                               double scaleFactor, const engine::Ref<engine::Material>& material,
                               const engine::double3& position, const engine::Quaternion& rotation);

  // The convex hull in the x-z plane, counter-clockwise from the leftmost point (the lowest z
  // among equal x), without collinear points. The list is sorted in place; a list of 0 or 1
  // points is itself the answer, a missing list gives none.
  static Array<engine::Vector3> GetConvexHull(const Array<engine::Vector3>& points);

 protected:
  // A new root object with the given objects moved under it, keeping their world places.
  static engine::GameObject* Group(const std::string& name, const std::vector<engine::GameObject*>& members);
};

}  // namespace ovk::builders
