#pragma once
// 3D colliders: box, sphere, capsule and triangle mesh, in their object's local space
// (centre, then the object's transform with its scale). A collider joins the physics world at
// the next fixed step (or query) after it becomes live: with the rigidbody found on its object
// or above as part of that body's shape, else as a static object of its own. A trigger is
// always an object of its own (following its rigidbody when it has one). A change of its
// settings or of where it sits on its rigidbody rebuilds the shapes.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/receivers.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
 public:
  bool isTrigger = false;

  // The rigidbody it moves with, or null.
  Rigidbody* attachedRigidbody() const { return attachedTo_.tryGet(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class PhysicsWorld3D;
  // Adds the collider's settings to the key a rebuild is decided on.
  virtual void describe(std::vector<float>& key) const = 0;
  // The collider's shape at the given scale, centred where its centre is; null with an error
  // logged when it has no volume. `dynamic`: it moves on a body (a triangle mesh cannot).
  virtual std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool dynamic) const = 0;
  virtual Vector3 shapeCentre() const = 0;

 private:
  Ref<Rigidbody> attachedTo_;
  btCollisionObject* object_ = nullptr;  // its own object: static, or a trigger
  std::vector<float> builtKey_;
  ReceiverCache receiverCache_;
  struct Built;
  std::shared_ptr<Built> built_;
  bool inWorld_ = false;
};

class BoxCollider : public Collider {
 public:
  Vector3 center{0.0f, 0.0f, 0.0f};
  Vector3 size{1.0f, 1.0f, 1.0f};

 protected:
  void describe(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool dynamic) const override;
  Vector3 shapeCentre() const override { return center; }
};

class SphereCollider : public Collider {
 public:
  Vector3 center{0.0f, 0.0f, 0.0f};
  float radius = 0.5f;

 protected:
  void describe(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool dynamic) const override;
  Vector3 shapeCentre() const override { return center; }
};

// Along the local axis `direction` (0 x, 1 y, 2 z); height is end to end, caps included.
class CapsuleCollider : public Collider {
 public:
  Vector3 center{0.0f, 0.0f, 0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

 protected:
  void describe(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool dynamic) const override;
  Vector3 shapeCentre() const override { return center; }
};

// Triangles over the vertices (three indices each). On a rigidbody, or when convex, its
// convex hull collides instead.
class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  bool convex = false;

 protected:
  void describe(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool dynamic) const override;
  Vector3 shapeCentre() const override { return {0.0f, 0.0f, 0.0f}; }
};

}  // namespace engine
