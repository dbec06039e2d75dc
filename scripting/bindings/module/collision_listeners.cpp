// Collision2DListener and CollisionListener: their six callbacks and their constructors.
#include "module/ui/collision_listeners.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/engine/physics_values.h"

// Binds two listener components, one for 2D physics and one for 3D, that pass their object's
// contact notifications on to script callbacks. Both offer the same six slots, covering begin,
// stay and end for collisions and for triggers. Each slot is bound straight to a field of the
// component, so a script subscribes by assigning it and unsubscribes by setting it to null.
// Collision callbacks receive a record of the contact, trigger callbacks just the other collider.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  table.bindClass<Collision2DListener>("", "Collision2DListener")
      .doc("Hands its object's 2D collision and trigger notifications to callbacks; a callback left null is "
           "skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&Collision2DListener::OnCollisionEvent)>(
          "OnCollisionEvent", doc("Called when a collision begins, with its own copy of the collision record."))
      .property<SCRIPTING_FIELD(&Collision2DListener::OnCollisionExitEvent)>(
          "OnCollisionExitEvent", doc("Called when a collision ends, with its own copy of the collision record."))
      .property<SCRIPTING_FIELD(&Collision2DListener::OnCollisionStayEvent)>(
          "OnCollisionStayEvent",
          doc("Called each physics step a collision goes on, with its own copy of the collision record."))
      .property<SCRIPTING_FIELD(&Collision2DListener::OnTriggerEvent)>(
          "OnTriggerEvent", doc("Called when another collider enters this object's trigger, with that collider."))
      .property<SCRIPTING_FIELD(&Collision2DListener::OnTriggerExitEvent)>(
          "OnTriggerExitEvent", doc("Called when another collider leaves this object's trigger, with that collider."))
      .property<SCRIPTING_FIELD(&Collision2DListener::OnTriggerStayEvent)>(
          "OnTriggerStayEvent",
          doc("Called each physics step another collider stays in this object's trigger, with that collider."));
  // The member names match those of Collision2DListener, but the classes are not interchangeable:
  // this one hears 3D contacts and the other 2D ones, so the listener has to fit the colliders on
  // its object. For a contact that lasts several physics steps the order is OnCollisionEvent, then
  // OnCollisionStayEvent for the steps it goes on, then OnCollisionExitEvent. Keep the two chains
  // in step when a callback is added or its arguments change, since scripts written for one expect
  // the same shape from the other.
  table.bindClass<CollisionListener>("", "CollisionListener")
      .doc("Hands its object's 3D collision and trigger notifications to callbacks; a callback left null is "
           "skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&CollisionListener::OnCollisionEvent)>(
          "OnCollisionEvent", doc("Called when a collision begins, with its own copy of the collision record."))
      .property<SCRIPTING_FIELD(&CollisionListener::OnCollisionExitEvent)>(
          "OnCollisionExitEvent", doc("Called when a collision ends, with its own copy of the collision record."))
      .property<SCRIPTING_FIELD(&CollisionListener::OnCollisionStayEvent)>(
          "OnCollisionStayEvent",
          doc("Called each physics step a collision goes on, with its own copy of the collision record."))
      .property<SCRIPTING_FIELD(&CollisionListener::OnTriggerEvent)>(
          "OnTriggerEvent", doc("Called when another collider enters this object's trigger, with that collider."))
      .property<SCRIPTING_FIELD(&CollisionListener::OnTriggerExitEvent)>(
          "OnTriggerExitEvent", doc("Called when another collider leaves this object's trigger, with that collider."))
      .property<SCRIPTING_FIELD(&CollisionListener::OnTriggerStayEvent)>(
          "OnTriggerStayEvent",
          doc("Called each physics step another collider stays in this object's trigger, with that collider."));
}
