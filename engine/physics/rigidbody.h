#pragma once
// A 3D rigid body: the colliders on its object and below move with it (triggers among them
// follow it as objects of their own). Settings made before the first fixed step are kept and
// applied when the body joins the world.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btRigidBody;

namespace engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody : public Behaviour {
 public:
  float mass() const { return mass_; }
  // Throws ArgumentException unless positive and finite.
  void setMass(float mass);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  // Moved only by code (its transform), pushing others.
  bool isKinematic() const { return kinematic_; }
  void setIsKinematic(bool kinematic);

  Vector3 velocity() const;
  void setVelocity(const Vector3& velocity);
  // Radians per second.
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& velocity);
  Vector3 position() const;
  Quaternion rotation() const;
  bool IsSleeping() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  btRigidBody* body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld3D;
  void applySettings();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  Vector3 velocity_;
  Vector3 angularVelocity_;

  btRigidBody* body_ = nullptr;
  Vector3 syncedPosition_;
  Quaternion syncedRotation_ = Quaternion::identity();
  Vector3 velocityBeforeStep_;
  std::vector<float> builtKey_;
  std::size_t syncIndex_ = 0;  // its place in the world's list during a sync
  struct Built;
  std::shared_ptr<Built> built_;  // the shapes and motion state the body uses
};

}  // namespace engine
