#pragma once
// What the 3D physics reports to components: contact points, the collision record handed to
// collision notifications, a ray-cast hit, and the notifications a component receives by
// implementing CollisionReceiver.

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query sees triggers: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct ContactPoint {
  Vector3 point;
  // Points from the other collider into the one receiving the record.
  Vector3 normal;
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// Seen from the component receiving it: collider and rigidbody are the other side's. An exit
// record has no contacts.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  std::vector<ContactPoint> contacts;
  // The other side's velocity minus this side's; on enter, as they were before the step.
  Vector3 relativeVelocity;
  // The total impulse of the step's contacts, along their normals.
  Vector3 impulse;

  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

class CollisionReceiver {
 public:
  virtual ~CollisionReceiver() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace engine
