/*
 * Keeps a 2D body's settings in fields and mirrors them to the Box2D body while there is one. Each
 * settings change goes through applySettings, which sends the whole set again instead of
 * rebuilding the body. Velocities are stored and also written to a live body, whose own values the
 * getters then prefer. The force methods first ask the world to sync if body_ is null, and do
 * nothing if it is still null afterwards. Angles are degrees on this side and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {

b2BodyType toBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      // Leaves the switch for the return below it, which also covers a value outside the
      // enumeration.
      break;
  }
  return b2_dynamicBody;
}

b2Vec2 toB2(const Vector2& v) { return {v.x, v.y}; }

}  // namespace

void Rigidbody2D::OnEnable() { PhysicsWorld2D::of(Player::current()).add(this); }

void Rigidbody2D::OnDisable() {
  // The world may be gone by the time a component is disabled, so it is looked up and tested
  // instead of demanded.
  if (auto* world = Player::current().findService<PhysicsWorld2D>()) world->remove(this);
}

void Rigidbody2D::applySettings() {
  if (!body_) return;
  body_->SetType(toBox2D(bodyType_));
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetBullet(bullet_);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  applySettings();
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  applySettings();
}

void Rigidbody2D::setDrag(float drag) {
  drag_ = drag;
  applySettings();
}

void Rigidbody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  applySettings();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  applySettings();
}

void Rigidbody2D::setIsBullet(bool bullet) {
  bullet_ = bullet;
  applySettings();
}

Vector2 Rigidbody2D::velocity() const {
  // Once there is a body, forces and contacts change its velocity but not the stored field, so the
  // body has to be asked.
  if (!body_) return velocity_;
  auto v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(const Vector2& velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // The field keeps degrees and the body gets radians: 180 is stored as 180 and passed on as about
  // 3.14.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : 0.0f; }

Vector2 Rigidbody2D::position() const {
  if (!body_) {
    auto p = transform()->position();
    return {p.x, p.y};
  }
  auto p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  // Box2D does not wrap its angle, so a body that has turned one and a quarter times can report
  // 450, not 90.
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!body_) PhysicsWorld2D::of(Player::current()).sync();
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    // The true wakes a sleeping body, which would otherwise ignore the push. An impulse changes
    // the velocity at once; a force acts over the next step.
    body_->ApplyLinearImpulseToCenter(toB2(force), true);
  } else {
    body_->ApplyForceToCenter(toB2(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode) {
  if (!body_) PhysicsWorld2D::of(Player::current()).sync();
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    // The position is a world point. Away from the centre of mass the push also turns the body:
    // (0, 10) applied 2 units to its right adds an angular impulse of 20.
    body_->ApplyLinearImpulse(toB2(force), toB2(position), true);
  } else {
    body_->ApplyForce(toB2(force), toB2(position), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) PhysicsWorld2D::of(Player::current()).sync();
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

}  // namespace engine
