/*
 * Keeps a 3D body's settings in plain fields and passes them on to the Bullet body while there is
 * one. Enabling and disabling only enter the component in the physics world or take it out. Until
 * body_ is set, the getters answer from the stored fields or the transform, and the force methods
 * ask the world to sync first. Drag and gravity changes reach a live body at once through
 * applySettings, while a new mass or kinematic state clears builtKey_ to have the body rebuilt.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics3d.h"

namespace engine {

void Rigidbody::OnEnable() { PhysicsWorld3D::of(Player::current()).add(this); }

void Rigidbody::OnDisable() {
  if (auto* world = Player::current().findService<PhysicsWorld3D>()) world->remove(this);
}

void Rigidbody::setMass(float mass) {
  // Negating the comparison also refuses NaN, which compares false with everything; the second
  // test refuses infinity. A refused mass leaves the old one and the built body as they were.
  if (!(mass > 0.0f) || !std::isfinite(mass))
    throw ArgumentException("A rigidbody's mass must be positive and finite.", ParamName("mass"));
  mass_ = mass;
  builtKey_.clear();  // the inertia follows the mass: rebuilt at the next step
}

void Rigidbody::setDrag(float drag) {
  drag_ = drag;
  applySettings();
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = drag;
  applySettings();
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  applySettings();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  // Setting the same value again must not clear the key, which would cost a needless rebuild.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  builtKey_.clear();
}

Vector3 Rigidbody::velocity() const { return body_ ? fromBt(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(const Vector3& velocity) {
  velocity_ = velocity;
  if (body_) {
    body_->setLinearVelocity(toBt(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect until
    // something else woke it.
    body_->activate();
  }
}

Vector3 Rigidbody::angularVelocity() const { return body_ ? fromBt(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (body_) {
    body_->setAngularVelocity(toBt(velocity));
    body_->activate();
  }
}

Vector3 Rigidbody::position() const {
  return body_ ? fromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
  return body_ ? fromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!body_) PhysicsWorld3D::of(Player::current()).sync();
  if (!body_ || kinematic_) return;
  btVector3 f = toBt(force);
  body_->activate();
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels it: with mass 2 and f =
      // 10, Force accelerates by 5 and Acceleration by 10.
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + f);
      break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!body_) PhysicsWorld3D::of(Player::current()).sync();
  if (!body_ || kinematic_) return;
  btVector3 t = toBt(torque);
  body_->activate();
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Acceleration: {
      // An angular acceleration whatever the body's inertia: the torque that gives it, found
      // in the body's principal axes (an axis the body cannot turn about gets none).
      const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
      const btVector3 inverseInertia = body_->getInvInertiaDiagLocal();
      // The transposed rotation takes the vector into the body's axes, where the inertia is
      // diagonal. Dividing by the inverse inertia multiplies by the inertia: 3 on an axis with
      // inverse 0.5 becomes a torque of 6, which Bullet turns back into 3.
      btVector3 local = basis.transpose() * t;
      for (int axis = 0; axis < 3; ++axis)
        local[axis] = inverseInertia[axis] != 0.0f ? local[axis] / inverseInertia[axis] : 0.0f;
      body_->applyTorque(basis * local);
      break;
    }
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t);
      break;
  }
}

void Rigidbody::applySettings() {
  if (!body_) return;
  body_->setDamping(drag_, angularDrag_);
  if (!kinematic_) {
    // Waking matters here: a body asleep in mid-air with gravity off would go on hanging there
    // once it is turned on.
    body_->setGravity(useGravity_ ? PhysicsWorld3D::of(Player::current()).world().getGravity() : btVector3(0, 0, 0));
    body_->activate();
  }
}

}  // namespace engine
