#pragma once
// The 2D physics of a player: one Box2D world, stepped in the fixed-update pass. Each fixed
// step brings the world up to date with the components (bodies made, moved by code, shapes
// rebuilt), steps it, writes the bodies' poses back to their transforms, and then notifies
// the components of collisions and triggers (see contact_pairs.h for the order).
// Physics2D holds the queries: ray casts, point and area overlaps under a layer mask.

#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "engine/core/player.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_pairs.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D : public PlayerService {
 public:
  explicit PhysicsWorld2D(Player& player);
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  static PhysicsWorld2D& of(Player& player) { return player.service<PhysicsWorld2D>(); }

  b2World& world() { return world_; }
  Vector2 gravity() const;
  void setGravity(const Vector2& gravity);
  int velocityIterations = 8;
  int positionIterations = 3;
  // Whether ray casts and overlaps see triggers.
  bool queriesHitTriggers = true;

  // One simulation step of dt seconds, with the notifications it causes.
  void simulate(float dt);
  // Brings bodies and shapes up to date with the components, without stepping.
  void sync();

  std::vector<RaycastHit2D> raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                    bool all);
  std::vector<Collider2D*> overlapPoint(const Vector2& point, int layerMask, bool all);
  std::vector<Collider2D*> overlapArea(const Vector2& a, const Vector2& b, int layerMask, bool all);
  std::vector<Collider2D*> overlapCircle(const Vector2& centre, float radius, int layerMask, bool all);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct PairContacts {
    std::vector<ContactPoint2D> points;  // normals from the pair's first collider to its second
    bool heard = false;                  // someone receives either side's notifications
  };

  void add(Collider2D* collider);
  void remove(Collider2D* collider);
  void add(Rigidbody2D* body);
  void remove(Rigidbody2D* body);
  void createBody(Rigidbody2D& body);
  void destroyFixtures(Collider2D& collider);
  void build(Collider2D& collider, Rigidbody2D* body, std::vector<float>&& key);
  void writeBack();
  void notify();
  bool accepts(const b2Fixture* fixture, int layerMask) const;
  float rayLength(const Vector2& origin) const;
  // A collider's body velocity, as it was before the step or as it is.
  static Vector2 velocityOf(Collider2D* collider, bool beforeStep);

  Player& player_;
  b2World world_;
  Player::FixedStepId fixedStep_;
  std::vector<Collider2D*> colliders_;  // in the order they became live
  std::vector<Rigidbody2D*> bodies_;
  ContactPairs<Collider2D, PairContacts> pairs_;
  int notifyPass_ = 0;
};

struct Physics2D {
  // Every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  static constexpr int AllLayers = ~0;

  static Vector2 gravity();
  static void setGravity(const Vector2& gravity);
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool hit);

  // The nearest hit along the ray, or an empty hit; an infinite distance reaches every
  // collider.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = kInfinity,
                              int layerMask = DefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = kInfinity, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = AllLayers);
  // The box between two corners.
  static Collider2D* OverlapArea(const Vector2& pointA, const Vector2& pointB, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapAreaAll(const Vector2& pointA, const Vector2& pointB,
                                                 int layerMask = AllLayers);
  static Collider2D* OverlapCircle(const Vector2& centre, float radius, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(const Vector2& centre, float radius, int layerMask = AllLayers);

  static constexpr float kInfinity = __builtin_inff();
};

}  // namespace engine
