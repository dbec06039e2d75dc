// Box2D.Contact: what a script contact listener may ask of a contact during its call.
#include "scripting/binding/binding_unit.h"
#include "scripting/box2d/contact_values.h"

namespace {

using scripting::ContactRef;

// Like the other accessors, asks ref.contact() anew on each call and keeps no b2Contact pointer,
// because Box2D owns its contacts and may destroy them once the listener has returned.
bool isTouching(ContactRef& ref) { return ref.contact().IsTouching(); }
bool isEnabled(ContactRef& ref) { return ref.contact().IsEnabled(); }
// Box2D enables a contact again whenever it updates it, so a listener that wants it off has to say
// so in every PreSolve.
void setEnabled(ContactRef& ref, bool flag) { ref.contact().SetEnabled(flag); }
float friction(ContactRef& ref) { return ref.contact().GetFriction(); }
// Unlike the enabled flag, a friction set here stays with the contact until it is set again or
// reset; restitution behaves the same way.
void setFriction(ContactRef& ref, float value) { ref.contact().SetFriction(value); }
float restitution(ContactRef& ref) { return ref.contact().GetRestitution(); }
void setRestitution(ContactRef& ref, float value) { ref.contact().SetRestitution(value); }
float tangentSpeed(ContactRef& ref) { return ref.contact().GetTangentSpeed(); }
// The speed is in metres per second along the contact surface, as for a conveyor belt.
void setTangentSpeed(ContactRef& ref, float value) { ref.contact().SetTangentSpeed(value); }
// Tells which child of the shape is touching, such as one edge of a chain; shapes with a single
// child, like circles and polygons, give 0.
int childIndexA(ContactRef& ref) { return ref.contact().GetChildIndexA(); }
int childIndexB(ContactRef& ref) { return ref.contact().GetChildIndexB(); }
// Copies the manifold out of the contact, so a script may keep the result after the listener call,
// but it will not follow later changes.
b2Manifold manifold(ContactRef& ref) { return *ref.contact().GetManifold(); }
// Box2D stores user data as a pointer-sized integer; widening it to 64 bits gives scripts one type
// on 32-bit and 64-bit platforms.
unsigned long long fixtureAUserData(ContactRef& ref) { return ref.contact().GetFixtureA()->GetUserData().pointer; }
unsigned long long fixtureBUserData(ContactRef& ref) { return ref.contact().GetFixtureB()->GetUserData().pointer; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<b2ManifoldPoint>("Box2D", "ManifoldPoint");
  table.bindStruct<b2Manifold>("Box2D", "Manifold");
  // No Contact method returns this struct; Box2D passes it to a listener's PostSolve.
  table.bindStruct<b2ContactImpulse>("Box2D", "ContactImpulse");

  // No Attach is bound here, unlike the billiards classes: a Contact stands for one that Box2D
  // made. The two user data properties have no setter.
  table.bindClass<ContactRef>("Box2D", "Contact")
      .method<&isTouching>("IsTouching")
      .method<&isEnabled>("IsEnabled")
      .method<&setEnabled>("SetEnabled", {"flag"})
      .method<&friction>("GetFriction")
      .method<&setFriction>("SetFriction", {"friction"})
      .method<&restitution>("GetRestitution")
      .method<&setRestitution>("SetRestitution", {"restitution"})
      .method<&tangentSpeed>("GetTangentSpeed")
      .method<&setTangentSpeed>("SetTangentSpeed", {"speed"})
      .method<&childIndexA>("GetChildIndexA")
      .method<&childIndexB>("GetChildIndexB")
      .method<&manifold>("GetManifold")
      .property<&fixtureAUserData>("FixtureAUserData")
      .property<&fixtureBUserData>("FixtureBUserData");
}
