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
  // Braced lists in contacts and contactAt fill these members by position, so the order here is
  // part of both. Point and normal have the same type: swapping them would still compile and would
  // hand scripts the wrong vectors.
  Vector3 point;
  Vector3 normal;
  float separation;
};

}  // namespace

// The unnamed namespace is closed before this macro and opened again after it, so the macro stands
// at file scope. ScriptContact can still be named here, because names from an unnamed namespace
// are visible in the rest of the file. The C# struct has to keep the same fields in the same
// order.
SCRIPTING_BLITTABLE_STRUCT(ScriptContact, "Engine", "ContactPoint")

namespace {

// Null once the collider is destroyed, as the record does not keep it alive. Several functions
// here share their names with those for 2D; the unnamed namespaces keep the two sets apart when
// the program is linked.
Collider* collisionCollider(Collision& c) { return c.collider.tryGet(); }
Rigidbody* collisionRigidbody(Collision& c) { return c.rigidbody.tryGet(); }
engine::GameObject* collisionObject(Collision& c) { return c.gameObject(); }
engine::Transform* collisionTransform(Collision& c) { return c.transform(); }
Vector3 relativeVelocity(Collision& c) { return c.relativeVelocity; }
Vector3 impulse(Collision& c) { return c.impulse; }
int contactCount(Collision& c) { return c.contactCount(); }
// Builds a new list of script contacts at each call, keeping only the three values that scripts
// see. The order is that of the record, so contacts[i] and GetContact(i) describe the same point.
std::vector<ScriptContact> contacts(Collision& c) {
  std::vector<ScriptContact> out;
  for (auto& p : c.contacts) out.push_back({p.point, p.normal, p.separation});
  return out;
}
ScriptContact contactAt(Collision& c, int index) {
  // Has to come before the cast to size_t, which would turn a negative index into a huge one. With
  // 3 contacts, 2 is the last index that passes; after an exit notification the count is 0 and
  // every index throws.
  if (index < 0 || index >= c.contactCount()) throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  auto& p = c.contacts[static_cast<std::size_t>(index)];
  return {p.point, p.normal, p.separation};
}

// Null here means only that the collider was destroyed after the cast, because a 3D miss produces
// no record at all.
Collider* hitCollider(RaycastHit& h) { return h.collider.tryGet(); }
Vector3 hitPoint(RaycastHit& h) { return h.point; }
Vector3 hitNormal(RaycastHit& h) { return h.normal; }
float hitDistance(RaycastHit& h) { return h.distance; }

// Turns the script's number into the engine enum and refuses all but 0, 1 and 2. Both ray casts
// call it while their arguments are being worked out, so a bad number throws before the physics is
// asked anything.
engine::QueryTriggerInteraction triggers(int value) {
  // The exception names queryTriggerInteraction, although the internal binding calls the same
  // parameter query.
  if (value < 0 || value > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("queryTriggerInteraction"));
  return static_cast<engine::QueryTriggerInteraction>(value);
}
std::vector<Hit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, int query) {
  std::vector<Hit> out;
  // The range-for keeps the returned list alive until the loop ends. Each hit is copied into a
  // record of its own, so a script holding one does not depend on the list or on the other hits.
  for (auto& h : Physics::RaycastAll(origin, direction, maxDistance, layerMask, triggers(query)))
    out.push_back(std::make_shared<RaycastHit>(h));
  return out;
}
// Returns null for a miss, where the 2D version returns a record with a null collider. The result
// is a bare MonoObject pointer, which does not tell its class, so the binding below has to name
// it.
MonoObject* raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, int query) {
  RaycastHit hit;
  if (!Physics::Raycast(origin, direction, hit, maxDistance, layerMask, triggers(query))) return nullptr;
  // Copies the local hit into a shared record first: the local ends with this function, while the
  // script object made from the record may live on.
  return scripting::nativeValueOrNull(std::make_shared<RaycastHit>(hit));
}

// The mode is carried over as the plain number, so the script's enum and engine::ForceMode have to
// use the same values. The same goes for addTorque, whose torque is a vector here, not a single
// float as in 2D.
void addForce(Rigidbody& b, Vector3 force, int mode) { b.AddForce(force, static_cast<engine::ForceMode>(mode)); }
void addTorque(Rigidbody& b, Vector3 torque, int mode) { b.AddTorque(torque, static_cast<engine::ForceMode>(mode)); }

// Hands out a copy, so moving one vertex takes three steps in a script: read the array, change the
// element, assign the array back.
std::vector<Vector3> meshVertices(engine::MeshCollider& c) { return c.vertices; }
void setMeshVertices(engine::MeshCollider& c, std::vector<Vector3> v) { c.vertices = std::move(v); }
std::vector<int> meshTriangles(engine::MeshCollider& c) { return c.triangles; }
// The numbers index into the vertices, three for each triangle: a square with 4 vertices takes two
// triangles, such as 0, 1, 2 and 0, 2, 3, so 6 entries. The two setters do not look at each other,
// so a script that replaces one list has to see that the other still fits.
void setMeshTriangles(engine::MeshCollider& c, std::vector<int> t) { c.triangles = std::move(t); }

}  // namespace

// GameObject is already bound in object.cpp with its base, constructors and methods. The call here
// adds the layer property alone, so none of those are repeated.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // The layer that ray casts and queries test against their masks.
  table.bindClass<engine::GameObject>("Engine", "GameObject")
      .property<&engine::GameObject::layer, &engine::GameObject::setLayer>(
          "layer", doc("The object's layer, 0 to 31 (another value is refused with an error logged): cameras draw it "
                       "by their culling mask, and ray casts and queries test it against their layer mask."));
  // Binds the reduced struct declared above under the name Engine.ContactPoint, so scripts do not
  // see the engine's own contact type.
  table.bindStruct<ScriptContact>("Engine", "ContactPoint").doc("One contact point of a 3D collision.");

  // Shows only the other side: there is no otherCollider or otherRigidbody as in 2D, but there is
  // an impulse, which the 2D record lacks. All properties are read-only.
  table.bindClass<Collision>("Engine", "Collision")
      .doc("What a 3D collision notification hands over, seen from the collider receiving it: a copy made for that "
           "one notification.")
      .property<&collisionCollider>("collider", doc("The other side's collider; null once it has been destroyed."))
      .property<&collisionRigidbody>(
          "rigidbody", doc("The other side's rigidbody; null when it has none or it has been destroyed."))
      .property<&collisionObject>("gameObject",
                                  doc("The other collider's object; null once it has been destroyed."))
      .property<&collisionTransform>("transform",
                                     doc("The other collider's transform; null once it has been destroyed."))
      .property<&relativeVelocity>(
          "relativeVelocity", doc("The other side's velocity minus this side's, in metres per second; on enter, as "
                                  "they were before the step that made the contact."))
      .property<&impulse>("impulse",
                          doc("The total impulse of the step's contacts along their normals, in newton seconds."))
      .property<&contactCount>("contactCount", doc("How many contact points the record holds; 0 on exit."))
      .property<&contacts>("contacts", doc("A new array of the contact points; empty on exit."))
      .method<&contactAt>(
          "GetContact",
          MemberOptions{"index"}.doc(
              "The contact point at the index; throws ArgumentOutOfRangeException unless 0 <= index < contactCount."));

  // The source that the C# struct Engine.RaycastHit is filled from, so a property renamed here has
  // to be renamed in Physics.cs too. It has no fraction, unlike its 2D counterpart.
  table.bindClass<RaycastHit>("Engine", "RaycastHitData")
      .doc("The native side of a 3D ray-cast hit; scripts read hits as Engine.RaycastHit.")
      .property<&hitCollider>("collider", doc("The collider hit; null once it has been destroyed."))
      .property<&hitPoint>("point", doc("Where the ray met the collider, in world space."))
      .property<&hitNormal>("normal", doc("The surface normal at the point, in world space."))
      .property<&hitDistance>("distance", doc("The distance from the ray's origin to the point, in metres."));

  // RaycastNative needs withResultType because its C++ function returns a bare MonoObject pointer;
  // the name comes from the same Hit type that the function wraps. RaycastAllNative returns a
  // vector of Hit, so its signature already tells the type. Both take their parameters in the
  // order of the C++ functions, and the names listed have to follow that order.
  table.bindStaticClass("Engine", "Physics")
      .doc("The 3D physics world: gravity and ray casts against 3D colliders.")
      .constant("DefaultRaycastLayers", Physics::DefaultRaycastLayers,
                "The layer mask of every layer but 2 (\"Ignore Raycast\"): what a ray cast tests by default.")
      .constant("AllLayers", Physics::AllLayers, "The layer mask of every layer.")
      .staticProperty<&Physics::gravity, &Physics::setGravity>(
          "gravity", doc("The acceleration every rigidbody that uses gravity gets, in metres per second squared."))
      .staticProperty<&Physics::queriesHitTriggers, &Physics::setQueriesHitTriggers>(
          "queriesHitTriggers", doc("Whether ray casts see trigger colliders when they ask for "
                                    "QueryTriggerInteraction.UseGlobal; true at start."))
      .staticMethod<&raycast>("RaycastNative",
                              scripting::MemberOptions{"origin", "direction", "maxDistance", "layerMask", "query"}
                                  .withResultType(scripting::NativeValueClass<Hit>::csName)
                                  .asInternal())
      .staticMethod<&raycastAll>(
          "RaycastAllNative",
          scripting::MemberOptions{"origin", "direction", "maxDistance", "layerMask", "query"}.asInternal());

  // Differs from Rigidbody2D in ways that matter when code is carried over. Mass is set directly
  // here and not worked out from the colliders. Angular velocity is in radians per second, not
  // degrees: a half turn per second is about 3.14 here and 180 in 2D. Position and rotation are
  // read-only in both.
  table.bindClass<Rigidbody>("Engine", "Rigidbody")
      .doc("A 3D rigid body: the physics moves its object, and the colliders on it and below move with it. "
           "Settings made before it joins the world at the next fixed step are kept.")
      .base<engine::Behaviour>()
      .addable()
      .property<&Rigidbody::mass, &Rigidbody::setMass>(
          "mass", doc("Its mass in kilograms, 1 at start; throws ArgumentException unless positive and finite."))
      .property<&Rigidbody::drag, &Rigidbody::setDrag>("drag",
                                                       doc("How much its linear velocity is damped, 0 at start."))
      .property<&Rigidbody::angularDrag, &Rigidbody::setAngularDrag>(
          "angularDrag", doc("How much its rotation is damped, 0.05 at start."))
      .property<&Rigidbody::useGravity, &Rigidbody::setUseGravity>(
          "useGravity", doc("Whether Physics.gravity pulls it; true at start."))
      .property<&Rigidbody::isKinematic, &Rigidbody::setIsKinematic>(
          "isKinematic", doc("When true, forces and collisions do not move it: only code moving its transform does, "
                             "and it pushes the others."))
      .property<&Rigidbody::velocity, &Rigidbody::setVelocity>("velocity",
                                                               doc("Its velocity in metres per second."))
      .property<&Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity>(
          "angularVelocity", doc("Its angular velocity in radians per second, about each world axis."))
      .property<&Rigidbody::position>("position", doc("Where the physics has it, in world space."))
      .property<&Rigidbody::rotation>("rotation", doc("Its rotation as the physics has it."))
      .method<&Rigidbody::IsSleeping>(
          "IsSleeping", doc("True when it has come to rest and the physics no longer moves it; false before it "
                            "joins the world."))
      .method<&addForce>("AddForceNative", scripting::MemberOptions{"force", "mode"}.asInternal())
      .method<&addTorque>("AddTorqueNative", scripting::MemberOptions{"torque", "mode"}.asInternal());

  // Not addable, as it has no shape of its own. It offers no offset as Collider2D does: the box,
  // sphere and capsule below each have their own center instead.
  table.bindClass<Collider>("Engine", "Collider")
      .doc("The base of the 3D colliders, in their object's local space. A collider moves with the rigidbody on its "
           "object or above; without one it stays where it is.")
      .base<engine::Behaviour>()
      .property<SCRIPTING_FIELD(&Collider::isTrigger)>(
          "isTrigger", doc("When true, it collides with nothing and sends trigger notifications instead."))
      .property<&Collider::attachedRigidbody>("attachedRigidbody",
                                              doc("The rigidbody it moves with, or null."));
  // The size is the full length along each axis, not half of it: a size of 2 on x reaches 1 to
  // each side of the centre, before scaling.
  table.bindClass<engine::BoxCollider>("Engine", "BoxCollider")
      .doc("A box collider.")
      .base<Collider>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::BoxCollider::center)>("center",
                                                               doc("The box's centre in the object's local space."))
      .property<SCRIPTING_FIELD(&engine::BoxCollider::size)>(
          "size", doc("The box's size along each local axis, before the object's scale."));
  // Both properties are plain data members bound through SCRIPTING_FIELD, so no wrapper function
  // is involved. The sphere reaches one radius from its centre in every direction, so a radius of
  // 0.5 makes it 1 wide before scaling.
  table.bindClass<engine::SphereCollider>("Engine", "SphereCollider")
      .doc("A sphere collider.")
      .base<Collider>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::SphereCollider::center)>(
          "center", doc("The sphere's centre in the object's local space."))
      .property<SCRIPTING_FIELD(&engine::SphereCollider::radius)>(
          "radius", doc("The sphere's radius, before the object's scale."));
  // The height includes the caps, so the straight part is the height less twice the radius: with
  // height 2 and radius 0.5 the cylinder is 1 long. A direction of 1 stands the capsule upright
  // along its local y axis.
  table.bindClass<engine::CapsuleCollider>("Engine", "CapsuleCollider")
      .doc("A capsule collider: a cylinder with a half sphere at each end.")
      .base<Collider>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::center)>(
          "center", doc("The capsule's centre in the object's local space."))
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::radius)>("radius",
                                                                   doc("The radius of the cylinder and its caps."))
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::height)>(
          "height", doc("Its length from end to end, caps included."))
      .property<SCRIPTING_FIELD(&engine::CapsuleCollider::direction)>(
          "direction", doc("The local axis it lies along: 0 x, 1 y, 2 z."));
  // Vertices and triangles go through the copying wrappers above, while convex is bound as a plain
  // field. The mesh has no center of its own, so moving it within its object means changing the
  // vertices.
  table.bindClass<engine::MeshCollider>("Engine", "MeshCollider")
      .doc("A collider made of triangles. On a rigidbody, or when convex, its convex hull collides instead.")
      .base<Collider>()
      .addable()
      .property<&meshVertices, &setMeshVertices>(
          "vertices", doc("A copy of its vertices in local space; assigning replaces them."))
      .property<&meshTriangles, &setMeshTriangles>(
          "triangles", doc("A copy of its triangles, three vertex indices each; assigning replaces them."))
      .property<SCRIPTING_FIELD(&engine::MeshCollider::convex)>(
          "convex", doc("When true, the convex hull of its vertices collides instead of its triangles."));
}
