#pragma once
// What the 2D physics reports to components: contact points, the collision record handed to
// collision notifications, a ray-cast hit, and the notifications a component receives by
// implementing CollisionReceiver2D.

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  // Points from the other collider into the one receiving the record.
  Vector2 normal;
  float separation = 0.0f;
  float normalImpulse = 0.0f;
  float tangentImpulse = 0.0f;
};

// Seen from the component receiving it: collider and rigidbody are the other side's,
// otherCollider and otherRigidbody its own. An exit record has no contacts.
struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Rigidbody2D> otherRigidbody;
  std::vector<ContactPoint2D> contacts;
  // The other side's velocity minus this side's; on enter, as they were before the step.
  Vector2 relativeVelocity;

  // The other collider's object and transform; null once it is destroyed.
  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;
  // A hit is a collider that is still there.
  explicit operator bool() const { return collider.alive(); }
};

// Implemented by components that want the notifications of their object's colliders (and
// of the colliders of a rigidbody on their object). The other collider of a trigger
// notification is null when it was destroyed.
class CollisionReceiver2D {
 public:
  virtual ~CollisionReceiver2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
