/*
 * Builds the objects of a table and the outlines around them. Each factory makes a root object,
 * adds its component and fills the fields from the arguments; Group then hangs finished objects
 * under a new parent. GetConvexHull stands apart and works on plain points. The methods read no
 * state of the builder, so a call does not depend on earlier ones.
 */
#include "module/billiards/builders/builder_base.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace ovk::builders {

namespace {

using engine::GameObject;
using engine::Vector3;

Vector3 narrow(const engine::double3& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// A new root object named by the prefix and the identifier, carrying a T of that identifier.
template <class T>
T* created(const std::string& prefix, int identifier) {
  auto* component = GameObject::Create(prefix + std::to_string(identifier))->AddComponent<T>();
  component->Identifier = identifier;
  return component;
}

// Twice the signed area of the triangle o, a, b in the x-z plane: positive for a left turn with x
// to the right and z up, zero for collinear points. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 1 =
// 1.
float cross(const Vector3& o, const Vector3& a, const Vector3& b) {
  return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

}  // namespace

fendo::FendoCushion* BuilderBase::CreateCushion(int identifier, float height, std::span<const Vector3> points) {
  auto* cushion = created<fendo::FendoCushion>("Cushion_", identifier);
  cushion->Height = height;
  cushion->Points = makeArray(std::vector<Vector3>(points.begin(), points.end()));
  return cushion;
}

fendo::FendoHole* BuilderBase::CreateHole(int identifier, float /*pocketHeight*/, const engine::double3& position,
                                          double radius) {
  auto* hole = created<fendo::FendoHole>("Hole_", identifier);
  hole->transform()->setPosition(narrow(position));
  hole->Radius = radius;
  return hole;
}

fendo::FendoPolygon* BuilderBase::CreatePolygon(int identifier, bool drawMesh, std::span<const Vector3> points) {
  auto* polygon = created<fendo::FendoPolygon>("Polygon_", identifier);
  polygon->DrawMesh = drawMesh;
  polygon->Points = makeArray(std::vector<Vector3>(points.begin(), points.end()));
  return polygon;
}

fendo::FendoBall* BuilderBase::CreateBall(int id, double radius, double mass, const engine::Ref<engine::Mesh>& mesh,
                                          double scaleFactor, const engine::Ref<engine::Material>& material,
                                          const engine::double3& position, const engine::Quaternion& rotation) {
  GameObject* object = GameObject::Create("Ball_" + std::to_string(id));
  object->transform()->setPosition(narrow(position));
  object->transform()->setRotation(rotation);
  object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  // tryGet turns an empty handle into null, which happens when the rack builder has no material
  // for a ball number.
  object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material.tryGet());
  object->AddComponent<engine::SphereCollider>();
  auto* ball = object->AddComponent<fendo::FendoBall>();
  ball->Identifier = id;
  ball->Mass = mass;
  ball->Radius = radius;
  ball->ModelScaleFactor = scaleFactor;
  return ball;
}

// Points keep their y, although it affects neither the sort nor the turns. The corners of a unit
// square, sorted as (0,0), (0,1), (1,0), (1,1), come out as (0,0), (1,0), (1,1), (0,1).
Array<Vector3> BuilderBase::GetConvexHull(const Array<Vector3>& points) {
  if (!points) return nullptr;
  std::vector<Vector3>& p = *points;
  const int n = static_cast<int>(p.size());
  if (n <= 1) return points;

  // A merge sort: it stays within the list even for coordinates that do not compare (NaN).
  std::stable_sort(p.begin(), p.end(),
                   [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  // Room for both chains: the lower one leaves at most n points and the upper one adds at most n -
  // 1.
  std::vector<Vector3> hull(static_cast<std::size_t>(2 * n));
  int k = 0;
  // The lower chain, left to right, then the upper chain back, dropping every point that
  // does not make a left turn.
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
    hull[k++] = p[i];
  }
  // The rightmost point already ends the lower chain, so the way back starts at n - 2. With lower
  // at k + 1, the popping stops before it could remove that point.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
    hull[k++] = p[i];
  }
  // The last point written repeats the first.
  hull.resize(static_cast<std::size_t>(k - 1));
  return makeArray(std::move(hull));
}

// The members are dereferenced unchecked, so none may be null; an empty list gives a group without
// children.
GameObject* BuilderBase::Group(const std::string& name, const std::vector<GameObject*>& members) {
  GameObject* group = GameObject::Create(name);
  for (GameObject* member : members) member->transform()->SetParent(group->transform());
  return group;
}

}  // namespace ovk::builders
