// The 3D physics scripts use: rigidbodies and colliders as components, the collision record
// (Engine.Collision, a copy per notification), ray-cast hits and Physics' ray casts. The hit
// is a struct on the script side, filled from Engine.RaycastHitData
// (scripting/facade/Engine/Physics.cs).
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/engine/physics_values.h"

namespace {

using engine::Collider;
using engine::Collision;
using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vector3;
using Hit = std::shared_ptr<RaycastHit>;

// A contact as the script sees it: point, normal, separation.
struct ScriptContact {
  Vector3 point;
  Vector3 normal;
  float separation;
};

}  // namespace

SCRIPTING_BLITTABLE_STRUCT(ScriptContact, "Engine", "ContactPoint")

namespace {

Collider* collisionCollider(Collision& c) { return c.collider.tryGet(); }
Rigidbody* collisionRigidbody(Collision& c) { return c.rigidbody.tryGet(); }
engine::GameObject* collisionObject(Collision& c) { return c.gameObject(); }
engine::Transform* collisionTransform(Collision& c) { return c.transform(); }
Vector3 relativeVelocity(Collision& c) { return c.relativeVelocity; }
Vector3 impulse(Collision& c) { return c.impulse; }
int contactCount(Collision& c) { return c.contactCount(); }
std::vector<ScriptContact> contacts(Collision& c) {
  std::vector<ScriptContact> out;
  for (auto& p : c.contacts) out.push_back({p.point, p.normal, p.separation});
  return out;
}
ScriptContact contactAt(Collision& c, int index) {
  if (index < 0 || index >= c.contactCount()) throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  auto& p = c.contacts[static_cast<std::size_t>(index)];
  return {p.point, p.normal, p.separation};
}

Collider* hitCollider(RaycastHit& h) { return h.collider.tryGet(); }
Vector3 hitPoint(RaycastHit& h) { return h.point; }
Vector3 hitNormal(RaycastHit& h) { return h.normal; }
float hitDistance(RaycastHit& h) { return h.distance; }

engine::QueryTriggerInteraction triggers(int value) {
  if (value < 0 || value > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("queryTriggerInteraction"));
  return static_cast<engine::QueryTriggerInteraction>(value);
}
std::vector<Hit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, int query) {
  std::vector<Hit> out;
  for (auto& h : Physics::RaycastAll(origin, direction, maxDistance, layerMask, triggers(query)))
    out.push_back(std::make_shared<RaycastHit>(h));
  return out;
}
MonoObject* raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, int query) {
  RaycastHit hit;
  if (!Physics::Raycast(origin, direction, hit, maxDistance, layerMask, triggers(query))) return nullptr;
  return scripting::nativeValueOrNull(std::make_shared<RaycastHit>(hit));
}

void addForce(Rigidbody& b, Vector3 force, int mode) { b.AddForce(force, static_cast<engine::ForceMode>(mode)); }
void addTorque(Rigidbody& b, Vector3 torque, int mode) { b.AddTorque(torque, static_cast<engine::ForceMode>(mode)); }

std::vector<Vector3> meshVertices(engine::MeshCollider& c) { return c.vertices; }
void setMeshVertices(engine::MeshCollider& c, std::vector<Vector3> v) { c.vertices = std::move(v); }
std::vector<int> meshTriangles(engine::MeshCollider& c) { return c.triangles; }
void setMeshTriangles(engine::MeshCollider& c, std::vector<int> t) { c.triangles = std::move(t); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // The layer that ray casts and queries test against their masks.
  table.bindClass<engine::GameObject>("Engine", "GameObject")
      .property<&engine::GameObject::layer, &engine::GameObject::setLayer>("layer");
  table.bindStruct<ScriptContact>("Engine", "ContactPoint");

  table.bindClass<Collision>("Engine", "Collision")
      .property<&collisionCollider>("collider")
      .property<&collisionRigidbody>("rigidbody")
      .property<&collisionObject>("gameObject")
      .property<&collisionTransform>("transform")
      .property<&relativeVelocity>("relativeVelocity")
      .property<&impulse>("impulse")
      .property<&contactCount>("contactCount")
      .property<&contacts>("contacts")
      .method<&contactAt>("GetContact", {"index"});

  table.bindClass<RaycastHit>("Engine", "RaycastHitData")
      .property<&hitCollider>("collider")
      .property<&hitPoint>("point")
      .property<&hitNormal>("normal")
      .property<&hitDistance>("distance");

  table.bindStaticClass("Engine", "Physics")
      .constant("DefaultRaycastLayers", Physics::DefaultRaycastLayers)
      .constant("AllLayers", Physics::AllLayers)
      .staticProperty<&Physics::gravity, &Physics::setGravity>("gravity")
      .staticProperty<&Physics::queriesHitTriggers, &Physics::setQueriesHitTriggers>("queriesHitTriggers")
      .staticMethod<&raycast>("RaycastNative",
                              scripting::MemberOptions{"origin", "direction", "maxDistance", "layerMask", "query"}
                                  .withResultType(scripting::NativeValueClass<Hit>::csName)
                                  .asInternal())
      .staticMethod<&raycastAll>(
          "RaycastAllNative",
          scripting::MemberOptions{"origin", "direction", "maxDistance", "layerMask", "query"}.asInternal());

  table.bindClass<Rigidbody>("Engine", "Rigidbody")
      .base<engine::Behaviour>()
      .addable()
      .property<&Rigidbody::mass, &Rigidbody::setMass>("mass")
      .property<&Rigidbody::drag, &Rigidbody::setDrag>("drag")
      .property<&Rigidbody::angularDrag, &Rigidbody::setAngularDrag>("angularDrag")
      .property<&Rigidbody::useGravity, &Rigidbody::setUseGravity>("useGravity")
      .property<&Rigidbody::isKinematic, &Rigidbody::setIsKinematic>("isKinematic")
      .property<&Rigidbody::velocity, &Rigidbody::setVelocity>("velocity")
      .property<&Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity>("angularVelocity")
      .property<&Rigidbody::position>("position")
      .property<&Rigidbody::rotation>("rotation")
      .method<&Rigidbody::IsSleeping>("IsSleeping")
      .method<&addForce>("AddForceNative", scripting::MemberOptions{"force", "mode"}.asInternal())
      .method<&addTorque>("AddTorqueNative", scripting::MemberOptions{"torque", "mode"}.asInternal());

  table.bindClass<Collider>("Engine", "Collider")
      .base<engine::Behaviour>()
      .property<SCRIPTING_FIELD(&Collider::isTrigger)>("isTrigger")
      .property<&Collider::attachedRigidbody>("attachedRigidbody");
  table.bindClass<engine::BoxCollider>("Engine", "BoxCollider")
      .base<Collider>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::BoxCollider::center)>("center")
      .property<SCRIPTING_FIELD(&engine::BoxCollider::size)>("size");
  table.bindClass<engine::SphereCollider>("Engine", "SphereCollider")
      .base<Collider>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::SphereCollider::center)>("center")
      .property<SCRIPTING_FIELD(&engine::SphereCollider::radius)>("radius");
  table.bindClass<engine::CapsuleCollider>("Engine", "CapsuleCollider")
      .base<Collider>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::center)>("center")
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::radius)>("radius")
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::height)>("height")
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::direction)>("direction");
  table.bindClass<engine::MeshCollider>("Engine", "MeshCollider")
      .base<Collider>()
      .addable()
      .property<&meshVertices, &setMeshVertices>("vertices")
      .property<&meshTriangles, &setMeshTriangles>("triangles")
      .property<SCRIPTING_FIELD(&engine::MeshCollider::convex)>("convex");
}
