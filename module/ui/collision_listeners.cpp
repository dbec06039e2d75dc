/*
 * Passes physics notifications straight on to the callback field that belongs to them, within the
 * notification itself. Collision records go through forward, which copies them, and colliders go
 * through forwardCollider, which hands over the bare pointer.
 */
#include "module/ui/collision_listeners.h"

namespace {

// Each callback gets its own copy of the record: it may keep it past the notification.
template <class Action, class Record>
void forward(const Action& action, const Record& record) {
  // The test comes first because calling an empty std::function throws std::bad_function_call. It
  // also spares the copy when nobody listens.
  if (action) action(std::make_shared<Record>(record));
}

// No copy is made here: the callback gets the same pointer the notification carried and does not
// own the collider.
template <class Action, class Collider>
void forwardCollider(const Action& action, Collider* other) {
  if (action) action(other);
}

}  // namespace

// An enter notification goes to the field without "Enter" in its name, OnCollisionEvent; the
// trigger and 3D handlers follow the same pattern.
void Collision2DListener::OnCollisionEnter2D(const engine::Collision2D& c) { forward(OnCollisionEvent, c); }
void Collision2DListener::OnCollisionExit2D(const engine::Collision2D& c) { forward(OnCollisionExitEvent, c); }
void Collision2DListener::OnCollisionStay2D(const engine::Collision2D& c) { forward(OnCollisionStayEvent, c); }
void Collision2DListener::OnTriggerEnter2D(engine::Collider2D* other) { forwardCollider(OnTriggerEvent, other); }
void Collision2DListener::OnTriggerExit2D(engine::Collider2D* other) { forwardCollider(OnTriggerExitEvent, other); }
void Collision2DListener::OnTriggerStay2D(engine::Collider2D* other) { forwardCollider(OnTriggerStayEvent, other); }

void CollisionListener::OnCollisionEnter(const engine::Collision& c) { forward(OnCollisionEvent, c); }
void CollisionListener::OnCollisionExit(const engine::Collision& c) { forward(OnCollisionExitEvent, c); }
void CollisionListener::OnCollisionStay(const engine::Collision& c) { forward(OnCollisionStayEvent, c); }
void CollisionListener::OnTriggerEnter(engine::Collider* other) { forwardCollider(OnTriggerEvent, other); }
void CollisionListener::OnTriggerExit(engine::Collider* other) { forwardCollider(OnTriggerExitEvent, other); }
void CollisionListener::OnTriggerStay(engine::Collider* other) { forwardCollider(OnTriggerStayEvent, other); }
