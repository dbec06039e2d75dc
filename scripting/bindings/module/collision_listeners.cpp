// Collision2DListener and CollisionListener: their six callbacks and their constructors.
#include "module/ui/collision_listeners.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/engine/physics_values.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<Collision2DListener>("", "Collision2DListener")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&Collision2DListener::OnCollisionEvent)>("OnCollisionEvent")
      .property<SCRIPTING_FIELD(&Collision2DListener::OnCollisionExitEvent)>("OnCollisionExitEvent")
      .property<SCRIPTING_FIELD(&Collision2DListener::OnCollisionStayEvent)>("OnCollisionStayEvent")
      .property<SCRIPTING_FIELD(&Collision2DListener::OnTriggerEvent)>("OnTriggerEvent")
      .property<SCRIPTING_FIELD(&Collision2DListener::OnTriggerExitEvent)>("OnTriggerExitEvent")
      .property<SCRIPTING_FIELD(&Collision2DListener::OnTriggerStayEvent)>("OnTriggerStayEvent");
  table.bindClass<CollisionListener>("", "CollisionListener")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&CollisionListener::OnCollisionEvent)>("OnCollisionEvent")
      .property<SCRIPTING_FIELD(&CollisionListener::OnCollisionExitEvent)>("OnCollisionExitEvent")
      .property<SCRIPTING_FIELD(&CollisionListener::OnCollisionStayEvent)>("OnCollisionStayEvent")
      .property<SCRIPTING_FIELD(&CollisionListener::OnTriggerEvent)>("OnTriggerEvent")
      .property<SCRIPTING_FIELD(&CollisionListener::OnTriggerExitEvent)>("OnTriggerExitEvent")
      .property<SCRIPTING_FIELD(&CollisionListener::OnTriggerStayEvent)>("OnTriggerStayEvent");
}
