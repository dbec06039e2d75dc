/*
 * Declares two components of the same shape, one for 2D and one for 3D physics, whose overrides of
 * the engine's receiver methods feed public callback fields. A field left empty simply drops its
 * notification.
 */
#pragma once
// Collision2DListener and CollisionListener: hand each of their object's 2D or 3D collision
// and trigger notifications (enter, exit, stay) to a callback, when that callback is set.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision2d.h"

// Deriving from CollisionReceiver2D supplies the notification methods overridden below; the
// callbacks differ from them in name, so both can live in one class.
class Collision2DListener : public engine::Behaviour, public engine::CollisionReceiver2D {
 public:
  using CollisionAction = std::function<void(std::shared_ptr<engine::Collision2D>)>;
  using ColliderAction = std::function<void(engine::Collider2D*)>;

  // Called on enter. The shared_ptr holds a copy made for this call, so the callback may store it.
  CollisionAction OnCollisionEvent;
  CollisionAction OnCollisionExitEvent;
  CollisionAction OnCollisionStayEvent;
  // Called on trigger enter, with a plain pointer that carries no ownership.
  ColliderAction OnTriggerEvent;
  ColliderAction OnTriggerExitEvent;
  ColliderAction OnTriggerStayEvent;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
};

// Its callback types name the 3D records, so a callback made for the 2D listener does not fit
// here.
class CollisionListener : public engine::Behaviour, public engine::CollisionReceiver {
 public:
  using CollisionAction = std::function<void(std::shared_ptr<engine::Collision>)>;
  using ColliderAction = std::function<void(engine::Collider*)>;

  // Called on enter, as in the 2D listener; exit and stay have their own fields.
  CollisionAction OnCollisionEvent;
  CollisionAction OnCollisionExitEvent;
  CollisionAction OnCollisionStayEvent;
  ColliderAction OnTriggerEvent;
  ColliderAction OnTriggerExitEvent;
  ColliderAction OnTriggerStayEvent;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
};
