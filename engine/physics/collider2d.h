#pragma once
// 2D colliders: box, circle, convex polygon and edge chain, in their object's local space
// (offset, then the object's transform with its scale). A collider joins the physics world
// at the next fixed step (or query) after it becomes live, on the rigidbody found on its
// object or above, else on a static body of its own; a change of its settings or of where
// it sits on its rigidbody rebuilds its shape there.

#include <box2d/b2_fixture.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/receivers.h"

class b2Body;
class b2Shape;

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
  Vector2 offset;
  float density = 1.0f;
  float friction = 0.4f;
  float bounciness = 0.0f;

  // Whether the world point lies inside the collider (false while it is not in the world).
  bool OverlapPoint(const Vector2& point);
  // The rigidbody it moves with, or null.
  Rigidbody2D* attachedRigidbody() const { return attachedTo_.tryGet(); }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Adds the collider's settings to the key a rebuild is decided on.
  virtual void describe(std::vector<float>& key) const = 0;
  // Makes the collider's shapes from points in its local space (offset applied); `place`
  // turns such a point into the body's frame, `scale` is the size factor of lengths.
  struct Placement {
    Vector2 origin;  // the collider's position in the body's frame
    float cos = 1.0f, sin = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    Vector2 operator()(const Vector2& p) const {
      Vector2 s{p.x * scale.x, p.y * scale.y};
      return {origin.x + cos * s.x - sin * s.y, origin.y + sin * s.x + cos * s.y};
    }
  };
  virtual void addShapes(const Placement& placement, std::vector<b2Fixture*>& out, b2Body& body,
                         b2FixtureDef& def) const = 0;

 private:
  friend class PhysicsWorld2D;
  Ref<Rigidbody2D> attachedTo_;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without rigidbody
  std::vector<b2Fixture*> fixtures_;
  std::vector<float> builtKey_;
  ReceiverCache receiverCache_;
  bool inWorld_ = false;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1.0f, 1.0f};
  float edgeRadius = 0.0f;

 protected:
  void describe(std::vector<float>& key) const override;
  void addShapes(const Placement& placement, std::vector<b2Fixture*>& out, b2Body& body,
                 b2FixtureDef& def) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void describe(std::vector<float>& key) const override;
  void addShapes(const Placement& placement, std::vector<b2Fixture*>& out, b2Body& body,
                 b2FixtureDef& def) const override;
};

// A convex polygon of 3 to 8 points (Box2D's limit); other point lists make no shape and
// log an error when the collider joins the world.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

 protected:
  void describe(std::vector<float>& key) const override;
  void addShapes(const Placement& placement, std::vector<b2Fixture*>& out, b2Body& body,
                 b2FixtureDef& def) const override;
};

// An open chain of two-sided line segments through its points (at least two, neighbours
// apart).
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius = 0.0f;

 protected:
  void describe(std::vector<float>& key) const override;
  void addShapes(const Placement& placement, std::vector<b2Fixture*>& out, b2Body& body,
                 b2FixtureDef& def) const override;
};

}  // namespace engine
