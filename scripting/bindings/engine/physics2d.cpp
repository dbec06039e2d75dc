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

// Ties the engine's own struct to the C# struct of that name. Blittable means that both sides have
// the same layout in memory, so a field added, removed or moved on one side needs the same change
// on the other. 3D contacts go through a separate struct instead.
SCRIPTING_BLITTABLE_STRUCT(engine::ContactPoint2D, "Engine", "ContactPoint2D")

namespace {

using engine::Collider2D;
using engine::Collision2D;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Rigidbody2D;
using engine::Vector2;
using Hit = std::shared_ptr<RaycastHit2D>;

// The record refers to its colliders and bodies without keeping them alive. A script may hold the
// collision longer than the objects in it, and tryGet then gives null instead of a pointer to
// something destroyed. The three accessors below work the same way.
Collider2D* collisionCollider(Collision2D& c) { return c.collider.tryGet(); }
Collider2D* collisionOtherCollider(Collision2D& c) { return c.otherCollider.tryGet(); }
Rigidbody2D* collisionRigidbody(Collision2D& c) { return c.rigidbody.tryGet(); }
Rigidbody2D* collisionOtherRigidbody(Collision2D& c) { return c.otherRigidbody.tryGet(); }
engine::GameObject* collisionObject(Collision2D& c) { return c.gameObject(); }
engine::Transform* collisionTransform(Collision2D& c) { return c.transform(); }
Vector2 relativeVelocity(Collision2D& c) { return c.relativeVelocity; }
int contactCount(Collision2D& c) { return c.contactCount(); }
// Returns by value, so each read of the script property copies the whole list. With 4 contacts, a
// script loop that reads contacts[i] at every step copies 16 points, while GetContact(i) copies 4.
std::vector<engine::ContactPoint2D> contacts(Collision2D& c) { return c.contacts; }
engine::ContactPoint2D contactAt(Collision2D& c, int index) {
  // Tested while the index is still signed: -1 turned into size_t would be a huge number, and
  // operator[] checks nothing. With 2 contacts, 0 and 1 pass and 2 throws; with an empty record
  // every index throws.
  if (index < 0 || index >= c.contactCount()) throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  return c.contacts[static_cast<std::size_t>(index)];
}

// Null has two meanings here, a cast that hit nothing and a collider destroyed since, because
// raycast hands out a record in both cases.
Collider2D* hitCollider(RaycastHit2D& h) { return h.collider.tryGet(); }
Vector2 hitPoint(RaycastHit2D& h) { return h.point; }
Vector2 hitNormal(RaycastHit2D& h) { return h.normal; }
float hitDistance(RaycastHit2D& h) { return h.distance; }
float hitFraction(RaycastHit2D& h) { return h.fraction; }

// Gives each hit its own shared record, since the bound type is Hit and not the plain struct. A
// script can then keep one hit after the engine's vector and the other hits are gone. The order is
// kept, and no hits give an empty vector.
std::vector<Hit> shared(const std::vector<RaycastHit2D>& hits) {
  std::vector<Hit> out;
  for (auto& h : hits) out.push_back(std::make_shared<RaycastHit2D>(h));
  return out;
}
// A miss does not return null, unlike the 3D raycast: the script side gets a record whose collider
// is null and has to read that to tell a miss from a hit.
Hit raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return std::make_shared<RaycastHit2D>(Physics2D::Raycast(origin, direction, distance, layerMask));
}
std::vector<Hit> raycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  // The vector from RaycastAll is a temporary when returned by value, and it lives until this
  // whole expression ends, so the reference that shared takes stays good while the copies are
  // made.
  return shared(Physics2D::RaycastAll(origin, direction, distance, layerMask));
}

// Hands out a copy, so a script that changes an element of the array it got changes nothing in the
// collider. It has to assign the array back for the change to count. edgePoints works the same
// way.
std::vector<Vector2> polygonPoints(engine::PolygonCollider2D& c) { return c.points; }
// The parameter is already this function's own copy, so moving it hands its buffer to the collider
// without copying the points again. The number of points is not tested here; the class doc tells
// when that happens.
void setPolygonPoints(engine::PolygonCollider2D& c, std::vector<Vector2> points) { c.points = std::move(points); }
std::vector<Vector2> edgePoints(engine::EdgeCollider2D& c) { return c.points; }
void setEdgePoints(engine::EdgeCollider2D& c, std::vector<Vector2> points) { c.points = std::move(points); }

// The body type crosses as an int in both directions through the internal bodyTypeNative property.
// The numbers are therefore shared with the script side, and renumbering RigidbodyType2D alone
// would change what scripts set and read.
int bodyType(Rigidbody2D& b) { return static_cast<int>(b.bodyType()); }
void setBodyType(Rigidbody2D& b, int type) {
  // A C# enum variable can hold any int cast to it, so the range is tested before the number
  // becomes an engine enum: 0, 1 and 2 pass, -1 and 3 throw. The exception names "value", which is
  // what C# calls the argument of a property setter.
  if (type < 0 || type > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("value"));
  b.setBodyType(static_cast<engine::RigidbodyType2D>(type));
}
// Folds the mode to 0 or 1 before the cast: 0 stays 0, 1 stays 1, and 7 becomes 1 as well. No
// other enum value can reach the engine, and an odd number does not throw as it does in
// setBodyType.
void addForce(Rigidbody2D& b, Vector2 force, int mode) {
  b.AddForce(force, static_cast<engine::ForceMode2D>(mode != 0));
}
// Folds the mode as addForce does, so the same number means the same mode for a force and for a
// torque. The torque is one float because a 2D body turns about a single axis.
void addTorque(Rigidbody2D& b, float torque, int mode) {
  b.AddTorque(torque, static_cast<engine::ForceMode2D>(mode != 0));
}

}  // namespace

// Functions from the unnamed namespace are bound where a value has to be converted, checked or
// taken out of a record. Where the engine's own member already fits, as with OverlapPoint or
// gravityScale, it is bound directly.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // Bound as a struct, not a class, so scripts get contact points as values. It relies on the
  // layout declared by the macro at the top.
  table.bindStruct<engine::ContactPoint2D>("Engine", "ContactPoint2D").doc("One contact point of a 2D collision.");

  // Mind the names: the record is seen from the receiver, so collider and rigidbody belong to the
  // other side, while otherCollider and otherRigidbody are the receiver's own. None of the
  // properties has a setter, so scripts can only read the record.
  table.bindClass<Collision2D>("Engine", "Collision2D")
      .doc("What a 2D collision notification hands over, seen from the collider receiving it: a copy made for that "
           "one notification.")
      .property<&collisionCollider>("collider", doc("The other side's collider; null once it has been destroyed."))
      .property<&collisionOtherCollider>(
          "otherCollider", doc("The receiving side's own collider; null once it has been destroyed."))
      .property<&collisionRigidbody>(
          "rigidbody", doc("The other side's rigidbody; null when it has none or it has been destroyed."))
      .property<&collisionOtherRigidbody>(
          "otherRigidbody", doc("The receiving side's own rigidbody; null when it has none or it has been destroyed."))
      .property<&collisionObject>("gameObject",
                                  doc("The other collider's object; null once it has been destroyed."))
      .property<&collisionTransform>("transform",
                                     doc("The other collider's transform; null once it has been destroyed."))
      .property<&relativeVelocity>(
          "relativeVelocity", doc("The other side's velocity minus this side's, in world units per second; on enter, "
                                  "as they were before the step that made the contact."))
      .property<&contactCount>("contactCount", doc("How many contact points the record holds; 0 on exit."))
      .property<&contacts>("contacts", doc("A new array of the contact points; empty on exit."))
      .method<&contactAt>(
          "GetContact",
          MemberOptions{"index"}.doc(
              "The contact point at the index; throws ArgumentOutOfRangeException unless 0 <= index < contactCount."));

  // Bound under a Data name because Engine.RaycastHit2D is the struct on the script side, which is
  // filled from these properties. Renaming or retyping one here needs the matching change in
  // Physics2D.cs.
  table.bindClass<RaycastHit2D>("Engine", "RaycastHit2DData")
      .doc("The native side of a 2D ray-cast hit; scripts read hits as Engine.RaycastHit2D.")
      .property<&hitCollider>("collider", doc("The collider hit; null for no hit or once it has been destroyed."))
      .property<&hitPoint>("point", doc("Where the ray met the collider, in world space."))
      .property<&hitNormal>("normal", doc("The surface normal at the point."))
      .property<&hitDistance>("distance", doc("The distance from the ray's origin to the point, in world units."))
      .property<&hitFraction>("fraction",
                              doc("How far along the cast the hit lies, as a fraction of the cast's length."));

  // The first argument of withDefault is a position counted from 0, so it is 1 where layerMask
  // follows one parameter and 2 where it follows two; a parameter added in front has to move it.
  // The default -1 has all 32 bits set as an int and so selects every layer. The ray casts are
  // internal and have no default here, while the overlap queries, which return colliders and not
  // hits, are bound straight to the engine.
  table.bindStaticClass("Engine", "Physics2D")
      .doc("The 2D physics world: gravity, ray casts and overlap queries against 2D colliders.")
      .constant("DefaultRaycastLayers", Physics2D::DefaultRaycastLayers,
                "The layer mask of every layer but 2 (\"Ignore Raycast\"): what a ray cast tests by default.")
      .constant("AllLayers", Physics2D::AllLayers, "The layer mask of every layer: what an overlap tests by default.")
      .staticProperty<&Physics2D::gravity, &Physics2D::setGravity>(
          "gravity", doc("The acceleration every dynamic body gets (times its gravityScale), in world units per "
                         "second squared."))
      .staticProperty<&Physics2D::queriesHitTriggers, &Physics2D::setQueriesHitTriggers>(
          "queriesHitTriggers", doc("Whether ray casts and overlaps see trigger colliders; true at start."))
      .staticMethod<&raycast>("RaycastNative",
                              scripting::MemberOptions{"origin", "direction", "distance", "layerMask"}.asInternal())
      .staticMethod<&raycastAll>("RaycastAllNative",
                                 scripting::MemberOptions{"origin", "direction", "distance", "layerMask"}.asInternal())
      .staticMethod<&Physics2D::OverlapPoint>(
          "OverlapPoint", scripting::MemberOptions{"point", "layerMask"}.withDefault(1, "-1").doc(
                              "A collider on the layers of layerMask that holds the world point, or null."))
      .staticMethod<&Physics2D::OverlapPointAll>(
          "OverlapPointAll", scripting::MemberOptions{"point", "layerMask"}.withDefault(1, "-1").doc(
                                 "Every collider on the layers of layerMask that holds the world point; an empty "
                                 "array when none does."))
      .staticMethod<&Physics2D::OverlapArea>(
          "OverlapArea", scripting::MemberOptions{"pointA", "pointB", "layerMask"}.withDefault(2, "-1").doc(
                             "A collider on the layers of layerMask that overlaps the box with the corners pointA "
                             "and pointB, or null."))
      .staticMethod<&Physics2D::OverlapAreaAll>(
          "OverlapAreaAll", scripting::MemberOptions{"pointA", "pointB", "layerMask"}.withDefault(2, "-1").doc(
                                "Every collider on the layers of layerMask that overlaps the box with the corners "
                                "pointA and pointB; an empty array when none does."))
      .staticMethod<&Physics2D::OverlapCircle>(
          "OverlapCircle", scripting::MemberOptions{"point", "radius", "layerMask"}.withDefault(2, "-1").doc(
                               "A collider on the layers of layerMask that overlaps the circle, or null."))
      .staticMethod<&Physics2D::OverlapCircleAll>(
          "OverlapCircleAll", scripting::MemberOptions{"point", "radius", "layerMask"}.withDefault(2, "-1").doc(
                                  "Every collider on the layers of layerMask that overlaps the circle; an empty "
                                  "array when none does."));

  // addable is what gives AddComponent a factory for the class. Mass, position and rotation have
  // no setter: the mass follows from the colliders, and the other two report what the physics
  // holds.
  table.bindClass<Rigidbody2D>("Engine", "Rigidbody2D")
      .doc("A 2D rigid body: the physics moves its object, and the colliders on it and below move with it. "
           "Settings made before it joins the world at the next fixed step are kept.")
      .base<engine::Behaviour>()
      .addable()
      .property<&bodyType, &setBodyType>("bodyTypeNative", scripting::internalMember())
      .property<&Rigidbody2D::gravityScale, &Rigidbody2D::setGravityScale>(
          "gravityScale", doc("How much Physics2D.gravity pulls it, 1 at start."))
      .property<&Rigidbody2D::drag, &Rigidbody2D::setDrag>("drag",
                                                           doc("How much its linear velocity is damped, 0 at start."))
      .property<&Rigidbody2D::angularDrag, &Rigidbody2D::setAngularDrag>(
          "angularDrag", doc("How much its rotation is damped, 0.05 at start."))
      .property<&Rigidbody2D::freezeRotation, &Rigidbody2D::setFreezeRotation>(
          "freezeRotation", doc("When true, the physics never turns it."))
      .property<&Rigidbody2D::velocity, &Rigidbody2D::setVelocity>("velocity",
                                                                   doc("Its velocity in world units per second."))
      .property<&Rigidbody2D::angularVelocity, &Rigidbody2D::setAngularVelocity>(
          "angularVelocity", doc("Its angular velocity in degrees per second, anticlockwise positive."))
      .property<&Rigidbody2D::mass>(
          "mass", doc("Its mass, from its colliders' areas and densities; 0 before it joins the world."))
      .property<&Rigidbody2D::position>("position", doc("Where the physics has it, in world space."))
      .property<&Rigidbody2D::rotation>("rotation", doc("Its rotation as the physics has it, in degrees."))
      .method<&Rigidbody2D::IsAwake>("IsAwake", doc("False when it has come to rest and the physics no longer "
                                                    "moves it, or before it joins the world."))
      .method<&addForce>("AddForceNative", scripting::MemberOptions{"force", "mode"}.asInternal())
      .method<&addTorque>("AddTorqueNative", scripting::MemberOptions{"torque", "mode"}.asInternal());

  // Not addable, since it is only the base and has no shape of its own. SCRIPTING_FIELD is used
  // where the engine class has a plain data member, not a getter and setter pair. Density counts
  // per area: a 2 by 3 box with sharp corners, an unscaled object and density 1.5 adds 9 to its
  // rigidbody's mass.
  table.bindClass<Collider2D>("Engine", "Collider2D")
      .doc("The base of the 2D colliders, in their object's local space. A collider moves with the rigidbody on its "
           "object or above; without one it stays where it is.")
      .base<engine::Behaviour>()
      .property<SCRIPTING_FIELD(&Collider2D::isTrigger)>(
          "isTrigger", doc("When true, it collides with nothing and sends trigger notifications instead."))
      .property<SCRIPTING_FIELD(&Collider2D::offset)>("offset",
                                                       doc("Where its shape is centred in the object's local space."))
      .property<SCRIPTING_FIELD(&Collider2D::density)>(
          "density", doc("Mass per unit of area, 1 at start: its rigidbody's mass is the sum over its colliders."))
      .property<SCRIPTING_FIELD(&Collider2D::friction)>("friction", doc("Its friction, 0.4 at start."))
      .property<SCRIPTING_FIELD(&Collider2D::bounciness)>(
          "bounciness", doc("How much of the speed into a contact comes back out: 0 (at start) none, 1 all."))
      .property<&Collider2D::attachedRigidbody>("attachedRigidbody", doc("The rigidbody it moves with, or null."))
      .method<&Collider2D::OverlapPoint>(
          "OverlapPoint", MemberOptions{"point"}.doc(
                              "Whether the world point lies inside it; false while it is not in the physics world."));
  // The edge radius is added outside the size: a box of 2 by 1 with an edge radius of 0.1 measures
  // 2.2 by 1.2 over all, before scaling.
  table.bindClass<engine::BoxCollider2D>("Engine", "BoxCollider2D")
      .doc("A box collider.")
      .base<Collider2D>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::BoxCollider2D::size)>(
          "size", doc("The box's width and height, before the object's scale."))
      .property<SCRIPTING_FIELD(&engine::BoxCollider2D::edgeRadius)>(
          "edgeRadius", doc("How far around the box its corners are rounded out; 0 for sharp corners."));
  // Has no centre property of its own: the offset inherited from Collider2D places the circle. The
  // 3D sphere has its own center instead.
  table.bindClass<engine::CircleCollider2D>("Engine", "CircleCollider2D")
      .doc("A circle collider.")
      .base<Collider2D>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::CircleCollider2D::radius)>("radius",
                                                                    doc("The circle's radius, before the scale."));
  // Reading and assigning go through the copying wrappers above. A list of 2 or 9 points is taken
  // without an exception on assignment and shows up as an error only when the collider joins the
  // world.
  table.bindClass<engine::PolygonCollider2D>("Engine", "PolygonCollider2D")
      .doc("A convex polygon collider of 3 to 8 points; other point lists make no shape and log an error when it "
           "joins the world.")
      .base<Collider2D>()
      .addable()
      .property<&polygonPoints, &setPolygonPoints>(
          "points", doc("A copy of its corners in local space; assigning replaces them."));
  // The chain is open, so n points give n - 1 segments: 4 points make 3, and nothing joins the
  // last point to the first.
  table.bindClass<engine::EdgeCollider2D>("Engine", "EdgeCollider2D")
      .doc("An open chain of line segments through its points, which collide on both sides.")
      .base<Collider2D>()
      .addable()
      .property<&edgePoints, &setEdgePoints>(
          "points", doc("A copy of its points in local space, at least two; assigning replaces them."))
      .property<SCRIPTING_FIELD(&engine::EdgeCollider2D::edgeRadius)>(
          "edgeRadius", doc("How thick the segments are around their line; 0 for thin lines."));
}
