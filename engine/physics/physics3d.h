#pragma once
// The 3D physics of a player: one Bullet world, stepped in the fixed-update pass. Each fixed
// step brings the world up to date with the components (bodies and shapes made or rebuilt,
// moved by code), steps it once by the fixed time step, writes the bodies' poses back to
// their transforms and notifies the components of collisions and triggers (see
// contact_pairs.h for the order). Physics holds the ray casts.

#include <memory>
#include <vector>

#include "engine/core/player.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_pairs.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld3D : public PlayerService {
 public:
  explicit PhysicsWorld3D(Player& player);
  ~PhysicsWorld3D() override;
  PhysicsWorld3D(const PhysicsWorld3D&) = delete;
  PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

  static PhysicsWorld3D& of(Player& player) { return player.service<PhysicsWorld3D>(); }

  btDiscreteDynamicsWorld& world();
  Vector3 gravity() const;
  void setGravity(const Vector3& gravity);
  bool queriesHitTriggers = true;

  void simulate(float dt);
  void sync();
  // Every hit along the ray within the distance, nearest first.
  std::vector<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers, bool nearestOnly);

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Parts;
  struct PairContacts {
    std::vector<ContactPoint> points;  // normals from the pair's first collider into its second
    Vector3 impulse;                   // on the second, from the first
    bool heard = false;                // someone receives either side's notifications
  };

  void add(Collider* collider);
  void remove(Collider* collider);
  void add(Rigidbody* body);
  void remove(Rigidbody* body);
  void removeObject(Collider& collider);
  void removeBody(Rigidbody& body);
  void buildBody(Rigidbody& body, std::vector<Collider*>& colliders, std::vector<float>&& key);
  void buildObject(Collider& collider, Rigidbody* follow, std::vector<float>&& key);
  void writeBack();
  void notify();
  Collider* colliderAt(const btCollisionObject* object, int childIndex) const;
  static Vector3 velocityOf(Collider* collider, bool beforeStep);

  Player& player_;
  std::unique_ptr<Parts> parts_;
  Player::FixedStepId fixedStep_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  ContactPairs<Collider, PairContacts> pairs_;
  int notifyPass_ = 0;
};

struct Physics {
  // Every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  static constexpr int AllLayers = ~0;
  static constexpr float kInfinity = __builtin_inff();

  static Vector3 gravity();
  static void setGravity(const Vector3& gravity);
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool hit);

  // The nearest hit; false (and hit left empty) when there is none.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hits, as many as `results` holds, written into it; returns how many.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& results,
                             float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
