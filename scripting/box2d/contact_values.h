#pragma once
// Box2D's contact records on the script side: a contact (Box2D.Contact, the native contact for
// the length of one listener call) and the blittable manifold and impulse records
// (Box2D.Manifold, Box2D.ManifoldPoint, Box2D.ContactImpulse).

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world_callbacks.h>

#include <memory>

#include "engine/core/exception.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/native_value.h"

namespace scripting {

class ContactRef {
 public:
  explicit ContactRef(b2Contact* contact) : contact_(contact) {}
  void detach() { contact_ = nullptr; }
  b2Contact& contact() const {
    if (!contact_) throw engine::InvalidOperationException("the contact is only valid during the listener call");
    return *contact_;
  }

 private:
  b2Contact* contact_;
};

}  // namespace scripting

SCRIPTING_NATIVE_VALUE(std::shared_ptr<scripting::ContactRef>, "Box2D", "Contact")
SCRIPTING_BLITTABLE_STRUCT(b2ManifoldPoint, "Box2D", "ManifoldPoint")
SCRIPTING_BLITTABLE_STRUCT(b2Manifold, "Box2D", "Manifold")
SCRIPTING_BLITTABLE_STRUCT(b2ContactImpulse, "Box2D", "ContactImpulse")
