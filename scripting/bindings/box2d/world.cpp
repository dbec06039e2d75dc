// Box2D for scripts: the world, bodies, fixtures and joints (script objects that read as
// absent once destroyed), the shapes and definitions made into library objects, the contact
// filter and the ray-cast and area-query callbacks. The definition and shape classes are
// written in the facade (scripting/facade/Box2D); they reach these natives field by field.
#include <box2d/box2d.h>

#include <exception>
#include <vector>

#include "engine/core/player.h"
#include "engine/physics/box2d_shapes.h"
#include "scripting/adaptors/adapt_icontact_listener.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/box2d/box2d_objects.h"
#include "scripting/box2d/contact_values.h"
#include "scripting/runtime/domain.h"

SCRIPTING_BLITTABLE_STRUCT(b2Vec2, "Engine", "Vector2")
SCRIPTING_BLITTABLE_STRUCT(b2AABB, "Box2D", "AABB")
SCRIPTING_BLITTABLE_STRUCT(b2Rot, "Box2D", "Rot")
SCRIPTING_BLITTABLE_STRUCT(b2Transform, "Box2D", "Transform")
SCRIPTING_BLITTABLE_STRUCT(b2Filter, "Box2D", "Filter")
SCRIPTING_BLITTABLE_STRUCT(b2MassData, "Box2D", "MassData")
SCRIPTING_BLITTABLE_STRUCT(b2WorldManifold, "Box2D", "WorldManifold")
SCRIPTING_BLITTABLE_STRUCT(b2RayCastInput, "Box2D", "RayCastInput")
SCRIPTING_BLITTABLE_STRUCT(b2RayCastOutput, "Box2D", "RayCastOutput")

namespace {

using scripting::box2d::Body;
using scripting::box2d::DistanceJoint;
using scripting::box2d::Fixture;
using scripting::box2d::FrictionJoint;
using scripting::box2d::GearJoint;
using scripting::box2d::Joint;
using scripting::box2d::MotorJoint;
using scripting::box2d::MouseJoint;
using scripting::box2d::PrismaticJoint;
using scripting::box2d::PulleyJoint;
using scripting::box2d::RevoluteJoint;
using scripting::box2d::WeldJoint;
using scripting::box2d::WheelJoint;
using scripting::box2d::World;
using ULong = unsigned long long;

Body& checked(Body* body, const char* name) {
  if (!body) throw engine::ArgumentNullException(engine::ParamName(name));
  return *body;
}

// ---- World

World* newWorld(const b2Vec2& gravity) { return World::create(gravity); }
void step(World& w, float dt, int velocityIterations, int positionIterations) {
  w.step(dt, velocityIterations, positionIterations);
}
b2Vec2 gravity(World& w) { return w.world().GetGravity(); }
void setGravity(World& w, const b2Vec2& g) { w.world().SetGravity(g); }
int bodyCount(World& w) { return w.world().GetBodyCount(); }
int jointCount(World& w) { return w.world().GetJointCount(); }
int contactCount(World& w) { return w.world().GetContactCount(); }
bool isLocked(World& w) { return w.world().IsLocked(); }
void setAllowSleeping(World& w, bool flag) { w.world().SetAllowSleeping(flag); }
bool allowSleeping(World& w) { return w.world().GetAllowSleeping(); }
std::vector<Body*> bodies(World& w) { return w.bodies(); }
std::vector<Joint*> joints(World& w) { return w.joints(); }
void destroyBody(World& w, Body* body) { w.destroyBody(&checked(body, "body")); }
void destroyJoint(World& w, Joint* joint) {
  if (!joint) throw engine::ArgumentNullException(engine::ParamName("joint"));
  w.destroyJoint(joint);
}

Body* createBody(World& w, int type, const b2Vec2& position, float angle, const b2Vec2& linearVelocity,
                 float angularVelocity, float linearDamping, float angularDamping, bool allowSleep, bool awake,
                 bool fixedRotation, bool bullet, bool enabled, ULong userData, float gravityScale) {
  if (type < 0 || type > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("type"));
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(type);
  def.position = position;
  def.angle = angle;
  def.linearVelocity = linearVelocity;
  def.angularVelocity = angularVelocity;
  def.linearDamping = linearDamping;
  def.angularDamping = angularDamping;
  def.allowSleep = allowSleep;
  def.awake = awake;
  def.fixedRotation = fixedRotation;
  def.bullet = bullet;
  def.enabled = enabled;
  def.userData.pointer = static_cast<uintptr_t>(userData);
  def.gravityScale = gravityScale;
  return w.createBody(def);
}

void setContactListener(World& w, MonoObject* listener) {
  if (!listener) {
    w.setContactListener(nullptr);
    return;
  }
  auto domain = scripting::currentDomainOrThrow().shared_from_this();
  w.setContactListener(Adapt_IContactListener::CreateCLRInstance(std::move(domain), listener));
}

void setContactFilter(World& w, std::function<bool(Fixture*, Fixture*)> filter) {
  w.setContactFilter(std::move(filter));
}

// A script callback that fails stops the query (the world is not stepping, so nothing is
// left half done) and its failure reaches the caller once the library has returned.
void rayCast(World& w, std::function<float(Fixture*, b2Vec2, b2Vec2, float)> callback, const b2Vec2& p1,
             const b2Vec2& p2) {
  if (!callback) throw engine::ArgumentNullException(engine::ParamName("callback"));
  if (b2DistanceSquared(p1, p2) <= 0.0f) throw engine::ArgumentException("The ray's two points are the same.");
  struct Callback : b2RayCastCallback {
    World* world;
    std::function<float(Fixture*, b2Vec2, b2Vec2, float)>* call;
    std::exception_ptr failure;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      try {
        return (*call)(world->fixtureOf(fixture), point, normal, fraction);
      } catch (...) {
        failure = std::current_exception();
        return 0.0f;
      }
    }
  } cb;
  cb.world = &w;
  cb.call = &callback;
  w.checkUnlocked();
  w.world().RayCast(&cb, p1, p2);
  if (cb.failure) std::rethrow_exception(cb.failure);
}

void queryAABB(World& w, std::function<bool(Fixture*)> callback, const b2AABB& box) {
  if (!callback) throw engine::ArgumentNullException(engine::ParamName("callback"));
  struct Callback : b2QueryCallback {
    World* world;
    std::function<bool(Fixture*)>* call;
    std::exception_ptr failure;
    bool ReportFixture(b2Fixture* fixture) override {
      try {
        return (*call)(world->fixtureOf(fixture));
      } catch (...) {
        failure = std::current_exception();
        return false;
      }
    }
  } cb;
  cb.world = &w;
  cb.call = &callback;
  w.checkUnlocked();
  w.world().QueryAABB(&cb, box);
  if (cb.failure) std::rethrow_exception(cb.failure);
}

// ---- Joints

template <class Def>
Def jointDef(Body* a, Body* b, bool collideConnected, ULong userData) {
  Def def;
  def.bodyA = &checked(a, "bodyA").body();
  def.bodyB = &checked(b, "bodyB").body();
  def.collideConnected = collideConnected;
  def.userData.pointer = static_cast<uintptr_t>(userData);
  return def;
}

Joint* createRevolute(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                      const b2Vec2& anchorB, float referenceAngle, bool enableLimit, float lower, float upper,
                      bool enableMotor, float motorSpeed, float maxMotorTorque) {
  auto def = jointDef<b2RevoluteJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.referenceAngle = referenceAngle;
  def.enableLimit = enableLimit;
  def.lowerAngle = lower;
  def.upperAngle = upper;
  def.enableMotor = enableMotor;
  def.motorSpeed = motorSpeed;
  def.maxMotorTorque = maxMotorTorque;
  return w.createJoint(def);
}

Joint* createPrismatic(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                       const b2Vec2& anchorB, const b2Vec2& axisA, float referenceAngle, bool enableLimit, float lower,
                       float upper, bool enableMotor, float motorSpeed, float maxMotorForce) {
  auto def = jointDef<b2PrismaticJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.localAxisA = axisA;
  def.referenceAngle = referenceAngle;
  def.enableLimit = enableLimit;
  def.lowerTranslation = lower;
  def.upperTranslation = upper;
  def.enableMotor = enableMotor;
  def.motorSpeed = motorSpeed;
  def.maxMotorForce = maxMotorForce;
  return w.createJoint(def);
}

Joint* createDistance(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                      const b2Vec2& anchorB, float length, float minLength, float maxLength, float stiffness,
                      float damping) {
  auto def = jointDef<b2DistanceJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.length = length;
  def.minLength = minLength;
  def.maxLength = maxLength;
  def.stiffness = stiffness;
  def.damping = damping;
  return w.createJoint(def);
}

Joint* createWeld(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                  const b2Vec2& anchorB, float referenceAngle, float stiffness, float damping) {
  auto def = jointDef<b2WeldJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.referenceAngle = referenceAngle;
  def.stiffness = stiffness;
  def.damping = damping;
  return w.createJoint(def);
}

Joint* createWheel(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                   const b2Vec2& anchorB, const b2Vec2& axisA, bool enableLimit, float lower, float upper,
                   bool enableMotor, float motorSpeed, float maxMotorTorque, float stiffness, float damping) {
  auto def = jointDef<b2WheelJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.localAxisA = axisA;
  def.enableLimit = enableLimit;
  def.lowerTranslation = lower;
  def.upperTranslation = upper;
  def.enableMotor = enableMotor;
  def.motorSpeed = motorSpeed;
  def.maxMotorTorque = maxMotorTorque;
  def.stiffness = stiffness;
  def.damping = damping;
  return w.createJoint(def);
}

Joint* createMouse(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& target, float maxForce,
                   float stiffness, float damping) {
  auto def = jointDef<b2MouseJointDef>(a, b, collide, userData);
  def.target = target;
  def.maxForce = maxForce;
  def.stiffness = stiffness;
  def.damping = damping;
  return w.createJoint(def);
}

Joint* createPulley(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& groundA,
                    const b2Vec2& groundB, const b2Vec2& anchorA, const b2Vec2& anchorB, float lengthA, float lengthB,
                    float ratio) {
  if (!(ratio > b2_epsilon)) throw engine::ArgumentOutOfRangeException(engine::ParamName("ratio"));
  auto def = jointDef<b2PulleyJointDef>(a, b, collide, userData);
  def.groundAnchorA = groundA;
  def.groundAnchorB = groundB;
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.lengthA = lengthA;
  def.lengthB = lengthB;
  def.ratio = ratio;
  return w.createJoint(def);
}

Joint* createGear(World& w, Body* a, Body* b, bool collide, ULong userData, Joint* joint1, Joint* joint2, float ratio) {
  if (!joint1) throw engine::ArgumentNullException(engine::ParamName("joint1"));
  if (!joint2) throw engine::ArgumentNullException(engine::ParamName("joint2"));
  for (Joint* j : {joint1, joint2}) {
    auto type = j->joint().GetType();
    if (type != e_revoluteJoint && type != e_prismaticJoint)
      throw engine::ArgumentException("A gear joins a revolute or prismatic joint.");
  }
  auto def = jointDef<b2GearJointDef>(a, b, collide, userData);
  def.joint1 = &joint1->joint();
  def.joint2 = &joint2->joint();
  def.ratio = ratio;
  return w.createJoint(def);
}

Joint* createFriction(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                      const b2Vec2& anchorB, float maxForce, float maxTorque) {
  auto def = jointDef<b2FrictionJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.maxForce = maxForce;
  def.maxTorque = maxTorque;
  return w.createJoint(def);
}

Joint* createMotor(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& linearOffset,
                   float angularOffset, float maxForce, float maxTorque, float correctionFactor) {
  auto def = jointDef<b2MotorJointDef>(a, b, collide, userData);
  def.linearOffset = linearOffset;
  def.angularOffset = angularOffset;
  def.maxForce = maxForce;
  def.maxTorque = maxTorque;
  def.correctionFactor = correctionFactor;
  return w.createJoint(def);
}

int jointType(Joint& j) { return j.joint().GetType(); }
Body* jointBodyA(Joint& j) { return j.world()->bodyOf(j.joint().GetBodyA()); }
Body* jointBodyB(Joint& j) { return j.world()->bodyOf(j.joint().GetBodyB()); }
b2Vec2 anchorA(Joint& j) { return j.joint().GetAnchorA(); }
b2Vec2 anchorB(Joint& j) { return j.joint().GetAnchorB(); }
b2Vec2 reactionForce(Joint& j, float invDt) { return j.joint().GetReactionForce(invDt); }
float reactionTorque(Joint& j, float invDt) { return j.joint().GetReactionTorque(invDt); }
bool jointEnabled(Joint& j) { return j.joint().IsEnabled(); }
bool collideConnected(Joint& j) { return j.joint().GetCollideConnected(); }
ULong jointUserData(Joint& j) { return j.joint().GetUserData().pointer; }
void setJointUserData(Joint& j, ULong value) { j.joint().GetUserData().pointer = static_cast<uintptr_t>(value); }

float revoluteAngle(RevoluteJoint& j) { return j.as<b2RevoluteJoint>().GetJointAngle(); }
float revoluteSpeed(RevoluteJoint& j) { return j.as<b2RevoluteJoint>().GetJointSpeed(); }
bool revoluteMotorEnabled(RevoluteJoint& j) { return j.as<b2RevoluteJoint>().IsMotorEnabled(); }
void revoluteEnableMotor(RevoluteJoint& j, bool flag) { j.as<b2RevoluteJoint>().EnableMotor(flag); }
void revoluteMotorSpeed(RevoluteJoint& j, float speed) { j.as<b2RevoluteJoint>().SetMotorSpeed(speed); }
void revoluteMaxTorque(RevoluteJoint& j, float torque) { j.as<b2RevoluteJoint>().SetMaxMotorTorque(torque); }
float revoluteMotorTorque(RevoluteJoint& j, float invDt) { return j.as<b2RevoluteJoint>().GetMotorTorque(invDt); }
void revoluteEnableLimit(RevoluteJoint& j, bool flag) { j.as<b2RevoluteJoint>().EnableLimit(flag); }
void revoluteLimits(RevoluteJoint& j, float lower, float upper) {
  if (lower > upper) throw engine::ArgumentException("The lower limit is above the upper one.");
  j.as<b2RevoluteJoint>().SetLimits(lower, upper);
}

float prismaticTranslation(PrismaticJoint& j) { return j.as<b2PrismaticJoint>().GetJointTranslation(); }
float prismaticSpeed(PrismaticJoint& j) { return j.as<b2PrismaticJoint>().GetJointSpeed(); }
void prismaticEnableMotor(PrismaticJoint& j, bool flag) { j.as<b2PrismaticJoint>().EnableMotor(flag); }
void prismaticMotorSpeed(PrismaticJoint& j, float speed) { j.as<b2PrismaticJoint>().SetMotorSpeed(speed); }
void prismaticMaxForce(PrismaticJoint& j, float force) { j.as<b2PrismaticJoint>().SetMaxMotorForce(force); }
void prismaticEnableLimit(PrismaticJoint& j, bool flag) { j.as<b2PrismaticJoint>().EnableLimit(flag); }
void prismaticLimits(PrismaticJoint& j, float lower, float upper) {
  if (lower > upper) throw engine::ArgumentException("The lower limit is above the upper one.");
  j.as<b2PrismaticJoint>().SetLimits(lower, upper);
}

float distanceLength(DistanceJoint& j) { return j.as<b2DistanceJoint>().GetLength(); }
float distanceSetLength(DistanceJoint& j, float length) { return j.as<b2DistanceJoint>().SetLength(length); }
float distanceCurrent(DistanceJoint& j) { return j.as<b2DistanceJoint>().GetCurrentLength(); }

void mouseTarget(MouseJoint& j, const b2Vec2& target) { j.as<b2MouseJoint>().SetTarget(target); }
b2Vec2 mouseGetTarget(MouseJoint& j) { return j.as<b2MouseJoint>().GetTarget(); }

void wheelEnableMotor(WheelJoint& j, bool flag) { j.as<b2WheelJoint>().EnableMotor(flag); }
void wheelMotorSpeed(WheelJoint& j, float speed) { j.as<b2WheelJoint>().SetMotorSpeed(speed); }
float wheelTranslation(WheelJoint& j) { return j.as<b2WheelJoint>().GetJointTranslation(); }

float pulleyLengthA(PulleyJoint& j) { return j.as<b2PulleyJoint>().GetCurrentLengthA(); }
float pulleyLengthB(PulleyJoint& j) { return j.as<b2PulleyJoint>().GetCurrentLengthB(); }
float pulleyRatio(PulleyJoint& j) { return j.as<b2PulleyJoint>().GetRatio(); }

float gearRatio(GearJoint& j) { return j.as<b2GearJoint>().GetRatio(); }
void gearSetRatio(GearJoint& j, float ratio) { j.as<b2GearJoint>().SetRatio(ratio); }

void frictionMaxForce(FrictionJoint& j, float force) { j.as<b2FrictionJoint>().SetMaxForce(force); }
void frictionMaxTorque(FrictionJoint& j, float torque) { j.as<b2FrictionJoint>().SetMaxTorque(torque); }

void motorLinearOffset(MotorJoint& j, const b2Vec2& offset) { j.as<b2MotorJoint>().SetLinearOffset(offset); }
void motorAngularOffset(MotorJoint& j, float offset) { j.as<b2MotorJoint>().SetAngularOffset(offset); }

float weldStiffness(WeldJoint& j) { return j.as<b2WeldJoint>().GetStiffness(); }
void weldSetStiffness(WeldJoint& j, float value) { j.as<b2WeldJoint>().SetStiffness(value); }

// ---- Bodies

b2Vec2 position(Body& b) { return b.body().GetPosition(); }
float angle(Body& b) { return b.body().GetAngle(); }
b2Transform transformOf(Body& b) { return b.body().GetTransform(); }
void setTransform(Body& b, const b2Vec2& p, float a) {
  b.world()->checkUnlocked();
  b.body().SetTransform(p, a);
}
b2Vec2 linearVelocity(Body& b) { return b.body().GetLinearVelocity(); }
void setLinearVelocity(Body& b, const b2Vec2& v) { b.body().SetLinearVelocity(v); }
float angularVelocity(Body& b) { return b.body().GetAngularVelocity(); }
void setAngularVelocity(Body& b, float w) { b.body().SetAngularVelocity(w); }
void applyForce(Body& b, const b2Vec2& f, const b2Vec2& p, bool wake) { b.body().ApplyForce(f, p, wake); }
void applyForceToCenter(Body& b, const b2Vec2& f, bool wake) { b.body().ApplyForceToCenter(f, wake); }
void applyTorque(Body& b, float t, bool wake) { b.body().ApplyTorque(t, wake); }
void applyImpulse(Body& b, const b2Vec2& i, const b2Vec2& p, bool wake) { b.body().ApplyLinearImpulse(i, p, wake); }
void applyImpulseToCenter(Body& b, const b2Vec2& i, bool wake) { b.body().ApplyLinearImpulseToCenter(i, wake); }
void applyAngularImpulse(Body& b, float i, bool wake) { b.body().ApplyAngularImpulse(i, wake); }
float mass(Body& b) { return b.body().GetMass(); }
float inertia(Body& b) { return b.body().GetInertia(); }
b2MassData massData(Body& b) {
  b2MassData data;
  b.body().GetMassData(&data);
  return data;
}
void setMassData(Body& b, const b2MassData& data) {
  b.world()->checkUnlocked();
  b.body().SetMassData(&data);
}
void resetMassData(Body& b) { b.body().ResetMassData(); }
b2Vec2 worldCenter(Body& b) { return b.body().GetWorldCenter(); }
b2Vec2 localCenter(Body& b) { return b.body().GetLocalCenter(); }
b2Vec2 worldPoint(Body& b, const b2Vec2& p) { return b.body().GetWorldPoint(p); }
b2Vec2 worldVector(Body& b, const b2Vec2& v) { return b.body().GetWorldVector(v); }
b2Vec2 localPoint(Body& b, const b2Vec2& p) { return b.body().GetLocalPoint(p); }
b2Vec2 localVector(Body& b, const b2Vec2& v) { return b.body().GetLocalVector(v); }
b2Vec2 velocityAtWorldPoint(Body& b, const b2Vec2& p) { return b.body().GetLinearVelocityFromWorldPoint(p); }
int bodyType(Body& b) { return b.body().GetType(); }
void setBodyType(Body& b, int type) {
  if (type < 0 || type > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("type"));
  b.world()->checkUnlocked();
  b.body().SetType(static_cast<b2BodyType>(type));
}
bool isAwake(Body& b) { return b.body().IsAwake(); }
void setAwake(Body& b, bool flag) { b.body().SetAwake(flag); }
bool isBullet(Body& b) { return b.body().IsBullet(); }
void setBullet(Body& b, bool flag) { b.body().SetBullet(flag); }
bool isFixedRotation(Body& b) { return b.body().IsFixedRotation(); }
void setFixedRotation(Body& b, bool flag) { b.body().SetFixedRotation(flag); }
bool isEnabled(Body& b) { return b.body().IsEnabled(); }
void setEnabled(Body& b, bool flag) {
  b.world()->checkUnlocked();
  b.body().SetEnabled(flag);
}
bool sleepingAllowed(Body& b) { return b.body().IsSleepingAllowed(); }
void setSleepingAllowed(Body& b, bool flag) { b.body().SetSleepingAllowed(flag); }
float gravityScale(Body& b) { return b.body().GetGravityScale(); }
void setGravityScale(Body& b, float s) { b.body().SetGravityScale(s); }
float linearDamping(Body& b) { return b.body().GetLinearDamping(); }
void setLinearDamping(Body& b, float d) { b.body().SetLinearDamping(d); }
float angularDamping(Body& b) { return b.body().GetAngularDamping(); }
void setAngularDamping(Body& b, float d) { b.body().SetAngularDamping(d); }
ULong bodyUserData(Body& b) { return b.body().GetUserData().pointer; }
void setBodyUserData(Body& b, ULong v) { b.body().GetUserData().pointer = static_cast<uintptr_t>(v); }
World* bodyWorld(Body& b) { return b.world(); }
std::vector<Fixture*> fixtures(Body& b) { return b.fixtures(); }
std::vector<Joint*> bodyJoints(Body& b) { return b.joints(); }
void destroyFixture(Body& b, Fixture* f) {
  if (!f) throw engine::ArgumentNullException(engine::ParamName("fixture"));
  b.destroyFixture(f);
}

// Shape kinds as the facade numbers them: the library's own b2Shape::Type.
Fixture* createFixture(Body& b, int shapeType, float radius, const b2Vec2& a, const b2Vec2& bv, const b2Vec2& c,
                       const b2Vec2& d, bool flag, std::vector<b2Vec2> points, std::vector<b2Vec2> normals,
                       float friction, float restitution, float restitutionThreshold, float density, bool isSensor,
                       const b2Filter& filter, ULong userData) {
  b2FixtureDef def;
  def.friction = friction;
  def.restitution = restitution;
  def.restitutionThreshold = restitutionThreshold;
  def.density = density;
  def.isSensor = isSensor;
  def.filter = filter;
  def.userData.pointer = static_cast<uintptr_t>(userData);
  if (!(radius >= 0.0f)) throw engine::ArgumentOutOfRangeException(engine::ParamName("radius"));
  switch (shapeType) {
    case b2Shape::e_circle: {
      b2CircleShape shape;
      shape.m_radius = radius;
      shape.m_p = a;
      def.shape = &shape;
      return b.createFixture(def);
    }
    case b2Shape::e_edge: {
      if (b2DistanceSquared(bv, c) <= b2_linearSlop * b2_linearSlop)
        throw engine::ArgumentException("The edge's two points are too close together.");
      b2EdgeShape shape;
      shape.m_radius = radius;
      shape.m_vertex0 = a;
      shape.m_vertex1 = bv;
      shape.m_vertex2 = c;
      shape.m_vertex3 = d;
      shape.m_oneSided = flag;
      def.shape = &shape;
      return b.createFixture(def);
    }
    case b2Shape::e_polygon: {
      if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices) ||
          normals.size() != points.size() || !engine::box2dPolygonSpansArea(points))
        throw engine::ArgumentException("The polygon has no area; set its points first.");
      b2PolygonShape shape;
      shape.m_radius = radius;
      shape.m_count = static_cast<int32>(points.size());
      for (std::size_t i = 0; i < points.size(); ++i) {
        shape.m_vertices[i] = points[i];
        shape.m_normals[i] = normals[i];
      }
      shape.m_centroid = a;
      def.shape = &shape;
      return b.createFixture(def);
    }
    case b2Shape::e_chain: {
      std::size_t least = flag ? 3 : 2;
      if (points.size() < least)
        throw engine::ArgumentException("The chain needs at least " + std::to_string(least) + " points.");
      for (std::size_t i = 1; i < points.size(); ++i)
        if (b2DistanceSquared(points[i - 1], points[i]) <= b2_linearSlop * b2_linearSlop)
          throw engine::ArgumentException("The chain has neighbouring points too close together.");
      b2ChainShape shape;
      if (flag) {
        shape.CreateLoop(points.data(), static_cast<int32>(points.size()));
      } else {
        shape.CreateChain(points.data(), static_cast<int32>(points.size()), a, bv);
      }
      def.shape = &shape;
      return b.createFixture(def);
    }
    default:
      break;
  }
  throw engine::ArgumentException("The fixture needs a shape.");
}

// A polygon's vertices, normals and centroid as the library computes them, packed as
// (count, centroid, vertices..., normals...).
std::vector<b2Vec2> packPolygon(const b2PolygonShape& shape) {
  std::vector<b2Vec2> out{{static_cast<float>(shape.m_count), 0.0f}, shape.m_centroid};
  for (int i = 0; i < shape.m_count; ++i) out.push_back(shape.m_vertices[i]);
  for (int i = 0; i < shape.m_count; ++i) out.push_back(shape.m_normals[i]);
  return out;
}

std::vector<b2Vec2> polygonSet(std::vector<b2Vec2> points) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
    throw engine::ArgumentOutOfRangeException("A polygon takes 3 to 8 points.", engine::ParamName("points"));
  if (!engine::box2dPolygonSpansArea(points)) throw engine::ArgumentException("The points span no area.");
  b2PolygonShape shape;
  shape.Set(points.data(), static_cast<int32>(points.size()));
  return packPolygon(shape);
}

std::vector<b2Vec2> polygonBox(float hx, float hy, const b2Vec2& center, float angle) {
  if (!(hx > 0.0f) || !(hy > 0.0f))
    throw engine::ArgumentOutOfRangeException("A box needs a positive size.", engine::ParamName("hx"));
  b2PolygonShape shape;
  shape.SetAsBox(hx, hy, center, angle);
  return packPolygon(shape);
}

// ---- Fixtures

Body* fixtureBody(Fixture& f) { return f.body(); }
int shapeType(Fixture& f) { return f.fixture().GetType(); }
bool isSensor(Fixture& f) { return f.fixture().IsSensor(); }
void setSensor(Fixture& f, bool flag) { f.fixture().SetSensor(flag); }
float density(Fixture& f) { return f.fixture().GetDensity(); }
void setDensity(Fixture& f, float d) { f.fixture().SetDensity(d); }
float friction(Fixture& f) { return f.fixture().GetFriction(); }
void setFriction(Fixture& f, float v) { f.fixture().SetFriction(v); }
float restitution(Fixture& f) { return f.fixture().GetRestitution(); }
void setRestitution(Fixture& f, float v) { f.fixture().SetRestitution(v); }
b2Filter filterData(Fixture& f) { return f.fixture().GetFilterData(); }
void setFilterData(Fixture& f, const b2Filter& filter) { f.fixture().SetFilterData(filter); }
void refilter(Fixture& f) { f.fixture().Refilter(); }
bool testPoint(Fixture& f, const b2Vec2& p) { return f.fixture().TestPoint(p); }
b2AABB aabb(Fixture& f, int child) {
  if (child < 0 || child >= f.fixture().GetShape()->GetChildCount())
    throw engine::ArgumentOutOfRangeException(engine::ParamName("childIndex"));
  return f.fixture().GetAABB(child);
}
ULong fixtureUserData(Fixture& f) { return f.fixture().GetUserData().pointer; }
void setFixtureUserData(Fixture& f, ULong v) { f.fixture().GetUserData().pointer = static_cast<uintptr_t>(v); }
float shapeRadius(Fixture& f) { return f.fixture().GetShape()->m_radius; }
// The hit, or a fraction of -1 for none.
b2RayCastOutput fixtureRayCast(Fixture& f, const b2RayCastInput& input, int child) {
  if (child < 0 || child >= f.fixture().GetShape()->GetChildCount())
    throw engine::ArgumentOutOfRangeException(engine::ParamName("childIndex"));
  b2RayCastOutput output{{0.0f, 0.0f}, -1.0f};
  if (!f.fixture().RayCast(&output, input, child)) output = {{0.0f, 0.0f}, -1.0f};
  return output;
}

// The script fixture of a contact's fixture, when its world was made by a script.
Fixture* scriptFixture(b2Fixture* fixture) {
  auto* worlds = engine::Player::current().findService<scripting::box2d::Worlds>();
  World* world = worlds ? worlds->find(fixture->GetBody()->GetWorld()) : nullptr;
  return world ? world->fixtureOf(fixture) : nullptr;
}
b2WorldManifold worldManifold(scripting::ContactRef& ref) {
  b2WorldManifold manifold;
  ref.contact().GetWorldManifold(&manifold);
  return manifold;
}
Fixture* contactFixtureA(scripting::ContactRef& ref) { return scriptFixture(ref.contact().GetFixtureA()); }
Fixture* contactFixtureB(scripting::ContactRef& ref) { return scriptFixture(ref.contact().GetFixtureB()); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<scripting::ContactRef>("Box2D", "Contact")
      .method<&contactFixtureA>("GetFixtureA")
      .method<&contactFixtureB>("GetFixtureB")
      .method<&worldManifold>("GetWorldManifold");

  table.bindStruct<b2AABB>("Box2D", "AABB");
  table.bindStruct<b2Rot>("Box2D", "Rot");
  table.bindStruct<b2Transform>("Box2D", "Transform");
  table.bindStruct<b2Filter>("Box2D", "Filter");
  table.bindStruct<b2MassData>("Box2D", "MassData");
  table.bindStruct<b2WorldManifold>("Box2D", "WorldManifold");
  table.bindStruct<b2RayCastInput>("Box2D", "RayCastInput");
  table.bindStruct<b2RayCastOutput>("Box2D", "RayCastOutput");

  table.bindClass<World>("Box2D", "World")
      .base<engine::Object>()
      .constructor<&newWorld>({"gravity"})
      .method<&step>("Step", {"timeStep", "velocityIterations", "positionIterations"})
      .method<&gravity>("GetGravity")
      .method<&setGravity>("SetGravity", {"gravity"})
      .method<&bodyCount>("GetBodyCount")
      .method<&jointCount>("GetJointCount")
      .method<&contactCount>("GetContactCount")
      .method<&isLocked>("IsLocked")
      .method<&allowSleeping>("GetAllowSleeping")
      .method<&setAllowSleeping>("SetAllowSleeping", {"flag"})
      .method<&bodies>("GetBodies")
      .method<&joints>("GetJoints")
      .method<&destroyBody>("DestroyBody", {"body"})
      .method<&destroyJoint>("DestroyJoint", {"joint"})
      .method<&createBody>("CreateBodyNative",
                           scripting::MemberOptions{"type", "position", "angle", "linearVelocity", "angularVelocity",
                                                    "linearDamping", "angularDamping", "allowSleep", "awake",
                                                    "fixedRotation", "bullet", "enabled", "userData", "gravityScale"}
                               .asInternal())
      .method<&setContactListener>("SetContactListenerNative", scripting::MemberOptions{"listener"}.asInternal())
      .method<&setContactFilter>("SetContactFilterNative", scripting::MemberOptions{"filter"}.asInternal())
      .method<&rayCast>("RayCastNative", scripting::MemberOptions{"callback", "point1", "point2"}.asInternal())
      .method<&queryAABB>("QueryAABBNative", scripting::MemberOptions{"callback", "aabb"}.asInternal())
      .method<&createRevolute>(
          "CreateRevoluteNative",
          scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "localAnchorA", "localAnchorB",
                                   "referenceAngle", "enableLimit", "lowerAngle", "upperAngle", "enableMotor",
                                   "motorSpeed", "maxMotorTorque"}
              .asInternal())
      .method<&createPrismatic>(
          "CreatePrismaticNative",
          scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "localAnchorA", "localAnchorB",
                                   "localAxisA", "referenceAngle", "enableLimit", "lowerTranslation",
                                   "upperTranslation", "enableMotor", "motorSpeed", "maxMotorForce"}
              .asInternal())
      .method<&createDistance>(
          "CreateDistanceNative",
          scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "localAnchorA", "localAnchorB",
                                   "length", "minLength", "maxLength", "stiffness", "damping"}
              .asInternal())
      .method<&createWeld>("CreateWeldNative",
                           scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "localAnchorA",
                                                    "localAnchorB", "referenceAngle", "stiffness", "damping"}
                               .asInternal())
      .method<&createWheel>(
          "CreateWheelNative",
          scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "localAnchorA", "localAnchorB",
                                   "localAxisA", "enableLimit", "lowerTranslation", "upperTranslation", "enableMotor",
                                   "motorSpeed", "maxMotorTorque", "stiffness", "damping"}
              .asInternal())
      .method<&createMouse>("CreateMouseNative",
                            scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "target",
                                                     "maxForce", "stiffness", "damping"}
                                .asInternal())
      .method<&createPulley>(
          "CreatePulleyNative",
          scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "groundAnchorA", "groundAnchorB",
                                   "localAnchorA", "localAnchorB", "lengthA", "lengthB", "ratio"}
              .asInternal())
      .method<&createGear>("CreateGearNative", scripting::MemberOptions{"bodyA", "bodyB", "collideConnected",
                                                                        "userData", "joint1", "joint2", "ratio"}
                                                   .asInternal())
      .method<&createFriction>("CreateFrictionNative",
                               scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData",
                                                        "localAnchorA", "localAnchorB", "maxForce", "maxTorque"}
                                   .asInternal())
      .method<&createMotor>("CreateMotorNative",
                            scripting::MemberOptions{"bodyA", "bodyB", "collideConnected", "userData", "linearOffset",
                                                     "angularOffset", "maxForce", "maxTorque", "correctionFactor"}
                                .asInternal());

  table.bindClass<Body>("Box2D", "Body")
      .base<engine::Object>()
      .method<&position>("GetPosition")
      .method<&angle>("GetAngle")
      .method<&transformOf>("GetTransform")
      .method<&setTransform>("SetTransform", {"position", "angle"})
      .method<&linearVelocity>("GetLinearVelocity")
      .method<&setLinearVelocity>("SetLinearVelocity", {"v"})
      .method<&angularVelocity>("GetAngularVelocity")
      .method<&setAngularVelocity>("SetAngularVelocity", {"omega"})
      .method<&applyForce>("ApplyForce", {"force", "point", "wake"})
      .method<&applyForceToCenter>("ApplyForceToCenter", {"force", "wake"})
      .method<&applyTorque>("ApplyTorque", {"torque", "wake"})
      .method<&applyImpulse>("ApplyLinearImpulse", {"impulse", "point", "wake"})
      .method<&applyImpulseToCenter>("ApplyLinearImpulseToCenter", {"impulse", "wake"})
      .method<&applyAngularImpulse>("ApplyAngularImpulse", {"impulse", "wake"})
      .method<&mass>("GetMass")
      .method<&inertia>("GetInertia")
      .method<&massData>("GetMassData")
      .method<&setMassData>("SetMassData", {"data"})
      .method<&resetMassData>("ResetMassData")
      .method<&worldCenter>("GetWorldCenter")
      .method<&localCenter>("GetLocalCenter")
      .method<&worldPoint>("GetWorldPoint", {"localPoint"})
      .method<&worldVector>("GetWorldVector", {"localVector"})
      .method<&localPoint>("GetLocalPoint", {"worldPoint"})
      .method<&localVector>("GetLocalVector", {"worldVector"})
      .method<&velocityAtWorldPoint>("GetLinearVelocityFromWorldPoint", {"worldPoint"})
      .method<&bodyType>("GetBodyTypeNative", scripting::internalMember())
      .method<&setBodyType>("SetBodyTypeNative", scripting::MemberOptions{"type"}.asInternal())
      .method<&isAwake>("IsAwake")
      .method<&setAwake>("SetAwake", {"flag"})
      .method<&isBullet>("IsBullet")
      .method<&setBullet>("SetBullet", {"flag"})
      .method<&isFixedRotation>("IsFixedRotation")
      .method<&setFixedRotation>("SetFixedRotation", {"flag"})
      .method<&isEnabled>("IsEnabled")
      .method<&setEnabled>("SetEnabled", {"flag"})
      .method<&sleepingAllowed>("IsSleepingAllowed")
      .method<&setSleepingAllowed>("SetSleepingAllowed", {"flag"})
      .method<&gravityScale>("GetGravityScale")
      .method<&setGravityScale>("SetGravityScale", {"scale"})
      .method<&linearDamping>("GetLinearDamping")
      .method<&setLinearDamping>("SetLinearDamping", {"linearDamping"})
      .method<&angularDamping>("GetAngularDamping")
      .method<&setAngularDamping>("SetAngularDamping", {"angularDamping"})
      .method<&bodyUserData>("GetUserData")
      .method<&setBodyUserData>("SetUserData", {"data"})
      .method<&bodyWorld>("GetWorld")
      .method<&fixtures>("GetFixtures")
      .method<&bodyJoints>("GetJoints")
      .method<&destroyFixture>("DestroyFixture", {"fixture"})
      .method<&createFixture>(
          "CreateFixtureNative",
          scripting::MemberOptions{"shapeType", "radius", "a", "b", "c", "d", "flag", "points", "normals", "friction",
                                   "restitution", "restitutionThreshold", "density", "isSensor", "filter", "userData"}
              .asInternal());

  table.bindClass<Fixture>("Box2D", "Fixture")
      .base<engine::Object>()
      .method<&fixtureBody>("GetBody")
      .method<&shapeType>("GetShapeTypeNative", scripting::internalMember())
      .method<&shapeRadius>("GetRadius")
      .method<&isSensor>("IsSensor")
      .method<&setSensor>("SetSensor", {"sensor"})
      .method<&density>("GetDensity")
      .method<&setDensity>("SetDensity", {"density"})
      .method<&friction>("GetFriction")
      .method<&setFriction>("SetFriction", {"friction"})
      .method<&restitution>("GetRestitution")
      .method<&setRestitution>("SetRestitution", {"restitution"})
      .method<&filterData>("GetFilterData")
      .method<&setFilterData>("SetFilterData", {"filter"})
      .method<&refilter>("Refilter")
      .method<&testPoint>("TestPoint", {"p"})
      .method<&aabb>("GetAABB", {"childIndex"})
      .method<&fixtureRayCast>("RayCastNative", scripting::MemberOptions{"input", "childIndex"}.asInternal())
      .method<&fixtureUserData>("GetUserData")
      .method<&setFixtureUserData>("SetUserData", {"data"});

  table.bindStaticClass("Box2D", "PolygonShapeNative")
      .staticMethod<&polygonSet>("Set", {"points"})
      .staticMethod<&polygonBox>("SetAsBox", {"hx", "hy", "center", "angle"});

  table.bindClass<Joint>("Box2D", "Joint")
      .base<engine::Object>()
      .method<&jointType>("GetJointTypeNative", scripting::internalMember())
      .method<&jointBodyA>("GetBodyA")
      .method<&jointBodyB>("GetBodyB")
      .method<&anchorA>("GetAnchorA")
      .method<&anchorB>("GetAnchorB")
      .method<&reactionForce>("GetReactionForce", {"inv_dt"})
      .method<&reactionTorque>("GetReactionTorque", {"inv_dt"})
      .method<&jointEnabled>("IsEnabled")
      .method<&collideConnected>("GetCollideConnected")
      .method<&jointUserData>("GetUserData")
      .method<&setJointUserData>("SetUserData", {"data"});
  table.bindClass<RevoluteJoint>("Box2D", "RevoluteJoint")
      .base<Joint>()
      .method<&revoluteAngle>("GetJointAngle")
      .method<&revoluteSpeed>("GetJointSpeed")
      .method<&revoluteMotorEnabled>("IsMotorEnabled")
      .method<&revoluteEnableMotor>("EnableMotor", {"flag"})
      .method<&revoluteMotorSpeed>("SetMotorSpeed", {"speed"})
      .method<&revoluteMaxTorque>("SetMaxMotorTorque", {"torque"})
      .method<&revoluteMotorTorque>("GetMotorTorque", {"inv_dt"})
      .method<&revoluteEnableLimit>("EnableLimit", {"flag"})
      .method<&revoluteLimits>("SetLimits", {"lower", "upper"});
  table.bindClass<PrismaticJoint>("Box2D", "PrismaticJoint")
      .base<Joint>()
      .method<&prismaticTranslation>("GetJointTranslation")
      .method<&prismaticSpeed>("GetJointSpeed")
      .method<&prismaticEnableMotor>("EnableMotor", {"flag"})
      .method<&prismaticMotorSpeed>("SetMotorSpeed", {"speed"})
      .method<&prismaticMaxForce>("SetMaxMotorForce", {"force"})
      .method<&prismaticEnableLimit>("EnableLimit", {"flag"})
      .method<&prismaticLimits>("SetLimits", {"lower", "upper"});
  table.bindClass<DistanceJoint>("Box2D", "DistanceJoint")
      .base<Joint>()
      .method<&distanceLength>("GetLength")
      .method<&distanceSetLength>("SetLength", {"length"})
      .method<&distanceCurrent>("GetCurrentLength");
  table.bindClass<MouseJoint>("Box2D", "MouseJoint")
      .base<Joint>()
      .method<&mouseTarget>("SetTarget", {"target"})
      .method<&mouseGetTarget>("GetTarget");
  table.bindClass<WheelJoint>("Box2D", "WheelJoint")
      .base<Joint>()
      .method<&wheelEnableMotor>("EnableMotor", {"flag"})
      .method<&wheelMotorSpeed>("SetMotorSpeed", {"speed"})
      .method<&wheelTranslation>("GetJointTranslation");
  table.bindClass<PulleyJoint>("Box2D", "PulleyJoint")
      .base<Joint>()
      .method<&pulleyLengthA>("GetCurrentLengthA")
      .method<&pulleyLengthB>("GetCurrentLengthB")
      .method<&pulleyRatio>("GetRatio");
  table.bindClass<GearJoint>("Box2D", "GearJoint")
      .base<Joint>()
      .method<&gearRatio>("GetRatio")
      .method<&gearSetRatio>("SetRatio", {"ratio"});
  table.bindClass<FrictionJoint>("Box2D", "FrictionJoint")
      .base<Joint>()
      .method<&frictionMaxForce>("SetMaxForce", {"force"})
      .method<&frictionMaxTorque>("SetMaxTorque", {"torque"});
  table.bindClass<MotorJoint>("Box2D", "MotorJoint")
      .base<Joint>()
      .method<&motorLinearOffset>("SetLinearOffset", {"linearOffset"})
      .method<&motorAngularOffset>("SetAngularOffset", {"angularOffset"});
  table.bindClass<WeldJoint>("Box2D", "WeldJoint")
      .base<Joint>()
      .method<&weldStiffness>("GetStiffness")
      .method<&weldSetStiffness>("SetStiffness", {"stiffness"});
}
