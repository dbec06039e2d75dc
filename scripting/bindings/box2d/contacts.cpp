// Box2D.Contact: what a script contact listener may ask of a contact during its call.
#include "scripting/binding/binding_unit.h"
#include "scripting/box2d/contact_values.h"

namespace {

using scripting::ContactRef;

// Like the other functions here, it asks ref.contact() afresh on each call and keeps no b2Contact.
// The reference holds good during the listener's call alone, and this one way in is where a late
// use can be refused.
bool isTouching(ContactRef& ref) { return ref.contact().IsTouching(); }
bool isEnabled(ContactRef& ref) { return ref.contact().IsEnabled(); }
// The library switches a contact on again whenever it updates it, so a listener that wants the
// contact off for longer has to say so in each PreSolve.
void setEnabled(ContactRef& ref, bool flag) { ref.contact().SetEnabled(flag); }
// The library mixes friction as a geometric mean: 0.2 and 0.8 give the square root of 0.16, which
// is 0.4. One fixture of friction 0 therefore makes the contact frictionless.
float friction(ContactRef& ref) { return ref.contact().GetFriction(); }
void setFriction(ContactRef& ref, float value) { ref.contact().SetFriction(value); }
// Restitution is mixed as the larger of the two values, so 0.1 against 0.5 gives 0.5 and one
// bouncy fixture is enough.
float restitution(ContactRef& ref) { return ref.contact().GetRestitution(); }
void setRestitution(ContactRef& ref, float value) { ref.contact().SetRestitution(value); }
float tangentSpeed(ContactRef& ref) { return ref.contact().GetTangentSpeed(); }
void setTangentSpeed(ContactRef& ref, float value) { ref.contact().SetTangentSpeed(value); }
int childIndexA(ContactRef& ref) { return ref.contact().GetChildIndexA(); }
int childIndexB(ContactRef& ref) { return ref.contact().GetChildIndexB(); }
// Returns a copy, which a script may keep after the listener's call has ended. Only the first
// pointCount entries of its points are meaningful.
b2Manifold manifold(ContactRef& ref) { return *ref.contact().GetManifold(); }
// Reads the number straight from the library's fixture without looking for a script Fixture, so it
// also answers for a world that no script made.
unsigned long long fixtureAUserData(ContactRef& ref) { return ref.contact().GetFixtureA()->GetUserData().pointer; }
unsigned long long fixtureBUserData(ContactRef& ref) { return ref.contact().GetFixtureB()->GetUserData().pointer; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<b2ManifoldPoint>("Box2D", "ManifoldPoint").doc("One point of a contact manifold.");
  table.bindStruct<b2Manifold>("Box2D", "Manifold")
      .doc("The points where two shapes touch, in local coordinates (see Type).");
  // The impulse arrays have a fixed size; count says how many of their entries belong to this
  // contact.
  table.bindStruct<b2ContactImpulse>("Box2D", "ContactImpulse")
      .doc("The impulses the solver applied at a contact's points in one step, as PostSolve is given them.");

  // The getters that return script fixtures, and the world manifold, are bound to this same script
  // class in box2d/world.cpp.
  table.bindClass<ContactRef>("Box2D", "Contact")
      .doc(
          "A contact between two fixtures whose bounding boxes overlap, as a contact listener is given it. It is valid "
          "only during that call; afterwards every member throws InvalidOperationException.")
      .method<&isTouching>("IsTouching", scripting::doc("Whether the two fixtures' shapes touch."))
      .method<&isEnabled>("IsEnabled", scripting::doc("Whether the contact is enabled for the current step."))
      .method<&setEnabled>("SetEnabled",
                           scripting::MemberOptions{"flag"}.doc(
                               "Switches the contact off (false) for the current step only; call it in PreSolve."))
      .method<&friction>("GetFriction",
                         scripting::doc("The friction used for this contact, mixed from the two fixtures'."))
      .method<&setFriction>("SetFriction", scripting::MemberOptions{"friction"}.doc(
                                               "Overrides the friction mixed from the fixtures for this contact until "
                                               "it is set again; call it in PreSolve."))
      .method<&restitution>("GetRestitution",
                            scripting::doc("The restitution used for this contact, mixed from the two fixtures'."))
      .method<&setRestitution>("SetRestitution", scripting::MemberOptions{"restitution"}.doc(
                                                     "Overrides the restitution mixed from the fixtures for this "
                                                     "contact until it is set again; call it in PreSolve."))
      .method<&tangentSpeed>(
          "GetTangentSpeed",
          scripting::doc("The target speed along the contact surface (m/s), as for a conveyor belt."))
      .method<&setTangentSpeed>("SetTangentSpeed",
                                scripting::MemberOptions{"speed"}.doc(
                                    "Sets the target speed along the contact surface (m/s), as for a conveyor belt."))
      .method<&childIndexA>(
          "GetChildIndexA",
          scripting::doc("The child index of the first fixture's shape (a chain's edge; 0 for other shapes)."))
      .method<&childIndexB>(
          "GetChildIndexB",
          scripting::doc("The child index of the second fixture's shape (a chain's edge; 0 for other shapes)."))
      .method<&manifold>("GetManifold", scripting::doc("The contact's manifold, in local coordinates."))
      .property<&fixtureAUserData>("FixtureAUserData",
                                   scripting::doc("The number the game keeps with the first fixture."))
      .property<&fixtureBUserData>("FixtureBUserData",
                                   scripting::doc("The number the game keeps with the second fixture."));
}
