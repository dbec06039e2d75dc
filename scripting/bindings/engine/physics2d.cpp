// The 2D physics scripts use: rigidbodies and colliders as components, the collision record
// (Engine.Collision2D, a copy per notification), ray-cast hits and Physics2D's queries. The
// hit is a struct on the script side, filled from Engine.RaycastHit2DData
// (scripting/facade/Engine/Physics2D.cs).
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/engine/physics_values.h"

SCRIPTING_BLITTABLE_STRUCT(engine::ContactPoint2D, "Engine", "ContactPoint2D")

namespace {

using engine::Collider2D;
using engine::Collision2D;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Rigidbody2D;
using engine::Vector2;
using Hit = std::shared_ptr<RaycastHit2D>;

Collider2D* collisionCollider(Collision2D& c) { return c.collider.tryGet(); }
Collider2D* collisionOtherCollider(Collision2D& c) { return c.otherCollider.tryGet(); }
Rigidbody2D* collisionRigidbody(Collision2D& c) { return c.rigidbody.tryGet(); }
Rigidbody2D* collisionOtherRigidbody(Collision2D& c) { return c.otherRigidbody.tryGet(); }
engine::GameObject* collisionObject(Collision2D& c) { return c.gameObject(); }
engine::Transform* collisionTransform(Collision2D& c) { return c.transform(); }
Vector2 relativeVelocity(Collision2D& c) { return c.relativeVelocity; }
int contactCount(Collision2D& c) { return c.contactCount(); }
std::vector<engine::ContactPoint2D> contacts(Collision2D& c) { return c.contacts; }
engine::ContactPoint2D contactAt(Collision2D& c, int index) {
  if (index < 0 || index >= c.contactCount()) throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  return c.contacts[static_cast<std::size_t>(index)];
}

Collider2D* hitCollider(RaycastHit2D& h) { return h.collider.tryGet(); }
Vector2 hitPoint(RaycastHit2D& h) { return h.point; }
Vector2 hitNormal(RaycastHit2D& h) { return h.normal; }
float hitDistance(RaycastHit2D& h) { return h.distance; }
float hitFraction(RaycastHit2D& h) { return h.fraction; }

std::vector<Hit> shared(const std::vector<RaycastHit2D>& hits) {
  std::vector<Hit> out;
  for (auto& h : hits) out.push_back(std::make_shared<RaycastHit2D>(h));
  return out;
}
Hit raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return std::make_shared<RaycastHit2D>(Physics2D::Raycast(origin, direction, distance, layerMask));
}
std::vector<Hit> raycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return shared(Physics2D::RaycastAll(origin, direction, distance, layerMask));
}

std::vector<Vector2> polygonPoints(engine::PolygonCollider2D& c) { return c.points; }
void setPolygonPoints(engine::PolygonCollider2D& c, std::vector<Vector2> points) { c.points = std::move(points); }
std::vector<Vector2> edgePoints(engine::EdgeCollider2D& c) { return c.points; }
void setEdgePoints(engine::EdgeCollider2D& c, std::vector<Vector2> points) { c.points = std::move(points); }

int bodyType(Rigidbody2D& b) { return static_cast<int>(b.bodyType()); }
void setBodyType(Rigidbody2D& b, int type) {
  if (type < 0 || type > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("value"));
  b.setBodyType(static_cast<engine::RigidbodyType2D>(type));
}
void addForce(Rigidbody2D& b, Vector2 force, int mode) {
  b.AddForce(force, static_cast<engine::ForceMode2D>(mode != 0));
}
void addTorque(Rigidbody2D& b, float torque, int mode) {
  b.AddTorque(torque, static_cast<engine::ForceMode2D>(mode != 0));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<engine::ContactPoint2D>("Engine", "ContactPoint2D");

  table.bindClass<Collision2D>("Engine", "Collision2D")
      .property<&collisionCollider>("collider")
      .property<&collisionOtherCollider>("otherCollider")
      .property<&collisionRigidbody>("rigidbody")
      .property<&collisionOtherRigidbody>("otherRigidbody")
      .property<&collisionObject>("gameObject")
      .property<&collisionTransform>("transform")
      .property<&relativeVelocity>("relativeVelocity")
      .property<&contactCount>("contactCount")
      .property<&contacts>("contacts")
      .method<&contactAt>("GetContact", {"index"});

  table.bindClass<RaycastHit2D>("Engine", "RaycastHit2DData")
      .property<&hitCollider>("collider")
      .property<&hitPoint>("point")
      .property<&hitNormal>("normal")
      .property<&hitDistance>("distance")
      .property<&hitFraction>("fraction");

  table.bindStaticClass("Engine", "Physics2D")
      .constant("DefaultRaycastLayers", Physics2D::DefaultRaycastLayers)
      .constant("AllLayers", Physics2D::AllLayers)
      .staticProperty<&Physics2D::gravity, &Physics2D::setGravity>("gravity")
      .staticProperty<&Physics2D::queriesHitTriggers, &Physics2D::setQueriesHitTriggers>("queriesHitTriggers")
      .staticMethod<&raycast>("RaycastNative",
                              scripting::MemberOptions{"origin", "direction", "distance", "layerMask"}.asInternal())
      .staticMethod<&raycastAll>("RaycastAllNative",
                                 scripting::MemberOptions{"origin", "direction", "distance", "layerMask"}.asInternal())
      .staticMethod<&Physics2D::OverlapPoint>("OverlapPoint",
                                              scripting::MemberOptions{"point", "layerMask"}.withDefault(1, "-1"))
      .staticMethod<&Physics2D::OverlapPointAll>("OverlapPointAll",
                                                 scripting::MemberOptions{"point", "layerMask"}.withDefault(1, "-1"))
      .staticMethod<&Physics2D::OverlapArea>(
          "OverlapArea", scripting::MemberOptions{"pointA", "pointB", "layerMask"}.withDefault(2, "-1"))
      .staticMethod<&Physics2D::OverlapAreaAll>(
          "OverlapAreaAll", scripting::MemberOptions{"pointA", "pointB", "layerMask"}.withDefault(2, "-1"))
      .staticMethod<&Physics2D::OverlapCircle>(
          "OverlapCircle", scripting::MemberOptions{"point", "radius", "layerMask"}.withDefault(2, "-1"))
      .staticMethod<&Physics2D::OverlapCircleAll>(
          "OverlapCircleAll", scripting::MemberOptions{"point", "radius", "layerMask"}.withDefault(2, "-1"));

  table.bindClass<Rigidbody2D>("Engine", "Rigidbody2D")
      .base<engine::Behaviour>()
      .addable()
      .property<&bodyType, &setBodyType>("bodyTypeNative", scripting::internalMember())
      .property<&Rigidbody2D::gravityScale, &Rigidbody2D::setGravityScale>("gravityScale")
      .property<&Rigidbody2D::drag, &Rigidbody2D::setDrag>("drag")
      .property<&Rigidbody2D::angularDrag, &Rigidbody2D::setAngularDrag>("angularDrag")
      .property<&Rigidbody2D::freezeRotation, &Rigidbody2D::setFreezeRotation>("freezeRotation")
      .property<&Rigidbody2D::velocity, &Rigidbody2D::setVelocity>("velocity")
      .property<&Rigidbody2D::angularVelocity, &Rigidbody2D::setAngularVelocity>("angularVelocity")
      .property<&Rigidbody2D::mass>("mass")
      .property<&Rigidbody2D::position>("position")
      .property<&Rigidbody2D::rotation>("rotation")
      .method<&Rigidbody2D::IsAwake>("IsAwake")
      .method<&addForce>("AddForceNative", scripting::MemberOptions{"force", "mode"}.asInternal())
      .method<&addTorque>("AddTorqueNative", scripting::MemberOptions{"torque", "mode"}.asInternal());

  table.bindClass<Collider2D>("Engine", "Collider2D")
      .base<engine::Behaviour>()
      .property<SCRIPTING_FIELD(&Collider2D::isTrigger)>("isTrigger")
      .property<SCRIPTING_FIELD(&Collider2D::offset)>("offset")
      .property<SCRIPTING_FIELD(&Collider2D::density)>("density")
      .property<SCRIPTING_FIELD(&Collider2D::friction)>("friction")
      .property<SCRIPTING_FIELD(&Collider2D::bounciness)>("bounciness")
      .property<&Collider2D::attachedRigidbody>("attachedRigidbody")
      .method<&Collider2D::OverlapPoint>("OverlapPoint", {"point"});
  table.bindClass<engine::BoxCollider2D>("Engine", "BoxCollider2D")
      .base<Collider2D>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::BoxCollider2D::size)>("size")
      .property<SCRIPTING_FIELD(&engine::BoxCollider2D::edgeRadius)>("edgeRadius");
  table.bindClass<engine::CircleCollider2D>("Engine", "CircleCollider2D")
      .base<Collider2D>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::CircleCollider2D::radius)>("radius");
  table.bindClass<engine::PolygonCollider2D>("Engine", "PolygonCollider2D")
      .base<Collider2D>()
      .addable()
      .property<&polygonPoints, &setPolygonPoints>("points");
  table.bindClass<engine::EdgeCollider2D>("Engine", "EdgeCollider2D")
      .base<Collider2D>()
      .addable()
      .property<&edgePoints, &setEdgePoints>("points")
      .property<SCRIPTING_FIELD(&engine::EdgeCollider2D::edgeRadius)>("edgeRadius");
}
