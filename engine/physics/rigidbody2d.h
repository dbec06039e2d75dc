#pragma once
// A 2D rigid body: the colliders on its object and below move with it. Settings made before
// the first fixed step are kept and applied when the body joins the world.

#include <box2d/b2_body.h>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Behaviour {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void setBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  bool isBullet() const { return bullet_; }
  void setIsBullet(bool bullet);

  Vector2 velocity() const;
  void setVelocity(const Vector2& velocity);
  // Degrees per second.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // The body's mass from its colliders' densities (0 before it joins the world).
  float mass() const;
  Vector2 position() const;
  // Degrees.
  float rotation() const;
  bool IsAwake() const;

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The library's body; null until the first fixed step (or query) after it became live.
  b2Body* body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  void applySettings();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;  // degrees per second

  b2Body* body_ = nullptr;
  // The pose last written to (or read from) the transform: a transform that differs was
  // moved by code, and the body follows it.
  Vector3 syncedPosition_;
  Quaternion syncedRotation_ = Quaternion::identity();
  Vector2 velocityBeforeStep_;
  // The body's pose when last written to the transform.
  b2Vec2 writtenPosition_{0.0f, 0.0f};
  float writtenAngle_ = 0.0f;
};

}  // namespace engine
