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

// Each line pairs a library struct with the script struct of the same memory layout, so values
// cross the boundary as plain bytes. A field added, removed or moved on one side alone would make
// scripts read wrong values without any error. b2Vec2 is paired with the engine's Vector2, so
// scripts pass ordinary vectors wherever the library takes a point or a direction.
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

// Turns a script's body reference into a usable one or fails under the parameter's name. A
// destroyed body reads as null, so this one test covers both a body that was never given and one
// that is gone. Callers pass the name the script knows, such as "bodyA", so that the exception
// points at the right argument.
Body& checked(Body* body, const char* name) {
  if (!body) throw engine::ArgumentNullException(engine::ParamName(name));
  return *body;
}

// ---- World

World* newWorld(const b2Vec2& gravity) { return World::create(gravity); }
// Goes through the wrapper World and not straight to the library's world, because a step runs
// script callbacks and must be refused when one is already under way. Creating, destroying and
// setting the listener or filter take the same route; the plain getters and setters below talk to
// the library's world directly.
void step(World& w, float dt, int velocityIterations, int positionIterations) {
  w.step(dt, velocityIterations, positionIterations);
}
b2Vec2 gravity(World& w) { return w.world().GetGravity(); }
// The library only stores the new value and wakes nobody: a body asleep on the ground stays there
// when gravity is reversed, until something wakes it.
void setGravity(World& w, const b2Vec2& g) { w.world().SetGravity(g); }
int bodyCount(World& w) { return w.world().GetBodyCount(); }
int jointCount(World& w) { return w.world().GetJointCount(); }
int contactCount(World& w) { return w.world().GetContactCount(); }
// The state that the checkUnlocked calls further down guard against: it is true while a step's
// callbacks run, when the library's lists must not change.
bool isLocked(World& w) { return w.world().IsLocked(); }
void setAllowSleeping(World& w, bool flag) { w.world().SetAllowSleeping(flag); }
bool allowSleeping(World& w) { return w.world().GetAllowSleeping(); }
// The list is built for the caller and is not the world's own, so a script may create or destroy
// bodies while it walks the result. An entry destroyed in the meantime reads as null.
std::vector<Body*> bodies(World& w) { return w.bodies(); }
std::vector<Joint*> joints(World& w) { return w.joints(); }
// Dereferencing and taking the address again changes nothing about the pointer; it is there for
// the null test in between. That the body belongs to this world is left to the wrapper.
void destroyBody(World& w, Body* body) { w.destroyBody(&checked(body, "body")); }
void destroyJoint(World& w, Joint* joint) {
  if (!joint) throw engine::ArgumentNullException(engine::ParamName("joint"));
  w.destroyJoint(joint);
}

// The definition class lives in the script facade, so its settings arrive here as separate values
// and are put together into a b2BodyDef. A new setting has to be added in three places in the same
// position: this parameter list, the assignments, and the names given to CreateBodyNative in the
// bindings.
Body* createBody(World& w, int type, const b2Vec2& position, float angle, const b2Vec2& linearVelocity,
                 float angularVelocity, float linearDamping, float angularDamping, bool allowSleep, bool awake,
                 bool fixedRotation, bool bullet, bool enabled, ULong userData, float gravityScale) {
  // The library numbers its body types 0 static, 1 kinematic and 2 dynamic. The test comes before
  // the cast, so -1 or 3 is reported to the script and never becomes an enum value the library
  // does not know.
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
  // The library's user data is a pointer-sized integer field. The number is stored and handed
  // back, and is not followed as an address here.
  def.userData.pointer = static_cast<uintptr_t>(userData);
  def.gravityScale = gravityScale;
  // def may be a local because the library reads a definition while it creates the body and keeps
  // no reference to it afterwards.
  return w.createBody(def);
}

// Installs a script object as the world's contact listener. The library can only call a C++
// listener, so the script object is wrapped in an adaptor that passes the calls on.
void setContactListener(World& w, MonoObject* listener) {
  // Null is a valid argument and takes the listener away. It returns before the script domain is
  // asked for, so removal does not depend on there being a current one.
  if (!listener) {
    w.setContactListener(nullptr);
    return;
  }
  // The adaptor gets a shared owner of the domain, since it is called during later steps, long
  // after this function has returned. Without a current domain this line throws and the old
  // listener stays in place.
  auto domain = scripting::currentDomainOrThrow().shared_from_this();
  w.setContactListener(Adapt_IContactListener::CreateCLRInstance(std::move(domain), listener));
}

// There is no null test here, unlike in the queries below: an empty function is handed to the
// wrapper as it is.
void setContactFilter(World& w, std::function<bool(Fixture*, Fixture*)> filter) {
  w.setContactFilter(std::move(filter));
}

// A script callback that fails stops the query (the world is not stepping, so nothing is
// left half done) and its failure reaches the caller once the library has returned.
void rayCast(World& w, std::function<float(Fixture*, b2Vec2, b2Vec2, float)> callback, const b2Vec2& p1,
             const b2Vec2& p2) {
  // The arguments are tested before anything is set up, so a bad call is reported without the
  // query having started.
  if (!callback) throw engine::ArgumentNullException(engine::ParamName("callback"));
  // The library needs a ray with a direction and asserts that its length is not 0. Comparing the
  // squared distance with 0 finds equal points without a square root.
  if (b2DistanceSquared(p1, p2) <= 0.0f)
    throw engine::ArgumentException("The ray's two points are the same.", engine::ParamName("point2"));
  // Bridges the library's callback interface to the script's function. It lives on this stack
  // frame and holds plain pointers to the world and the function, which is enough because the
  // library uses it during the RayCast call alone.
  struct Callback : b2RayCastCallback {
    World* world;
    std::function<float(Fixture*, b2Vec2, b2Vec2, float)>* call;
    std::exception_ptr failure;
    // The returned number steers the search: -1 ignores this fixture, 0 ends the cast, the
    // fraction itself cuts the ray off here, and 1 goes on unchanged. On a ray from (0, 0) to (10,
    // 0), a fixture met at x = 4 has fraction 0.4; a script that returns 0.4 is then shown nothing
    // farther away, which is how the closest hit is found. Fixtures are not reported in order of
    // distance.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      try {
        return (*call)(world->fixtureOf(fixture), point, normal, fraction);
      } catch (...) {
        // An exception must not unwind through the library's tree walk, so it is kept here, and
        // the 0 returned next makes the library stop asking.
        failure = std::current_exception();
        return 0.0f;
      }
    }
  } cb;
  cb.world = &w;
  cb.call = &callback;
  // Comes after the argument tests and before the library is entered, so a cast from inside a
  // contact listener is refused before any script callback runs.
  w.checkUnlocked();
  w.world().RayCast(&cb, p1, p2);
  // Runs once the library has finished its own work. failure is empty unless the callback threw,
  // and the script's original exception is what continues.
  if (cb.failure) std::rethrow_exception(cb.failure);
}

// Reports the fixtures whose stored bounding boxes overlap the given box. Those boxes are a little
// larger than the shapes, so a reported fixture may still lie outside; a script that needs
// certainty has to test the shape. A chain has one box per edge and can be reported several times.
void queryAABB(World& w, std::function<bool(Fixture*)> callback, const b2AABB& box) {
  if (!callback) throw engine::ArgumentNullException(engine::ParamName("callback"));
  // Follows the same plan as the ray cast's bridge: borrowed pointers for the length of one call
  // and a slot for a failure.
  struct Callback : b2QueryCallback {
    World* world;
    std::function<bool(Fixture*)>* call;
    std::exception_ptr failure;
    bool ReportFixture(b2Fixture* fixture) override {
      try {
        // True asks for the next fixture and false ends the query, so a script looking for a
        // single hit can stop at the first.
        return (*call)(world->fixtureOf(fixture));
      } catch (...) {
        failure = std::current_exception();
        // False is this query's way to stop, as 0 is for the ray cast.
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
  // Starts from the library's own defaults for this joint kind, then fills in what all kinds have
  // in common. The callers set the fields of their kind, and whatever they leave out keeps its
  // default.
  Def def;
  // The two tests run in order, so when both bodies are missing the exception names bodyA. What
  // goes into the definition is the library's b2Body inside each wrapper.
  def.bodyA = &checked(a, "bodyA").body();
  def.bodyB = &checked(b, "bodyB").body();
  def.collideConnected = collideConnected;
  def.userData.pointer = static_cast<uintptr_t>(userData);
  return def;
}

// Both anchors are in their own body's coordinates. The reference angle is the second body's angle
// less the first's at which the joint reads 0: with bodies at 0.5 and 0.2 radians and a reference
// of 0.3 in that direction, the joint angle is 0. The limits and the motor work on that joint
// angle.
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

// The axis is fixed in the first body and turns with it; the library normalises it, so its length
// does not scale the translation. The limits are distances along it in metres, not angles, and the
// motor is bounded by a force where the revolute joint's is bounded by a torque.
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

// The three lengths work together: the anchors may move between minLength and maxLength, and
// within that range a positive stiffness pulls them towards length. With the minimum equal to the
// maximum the joint is a rigid rod, and stiffness has no part to play.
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

// Holds the bodies at the relative angle given by referenceAngle, with the anchors together.
// Stiffness and damping soften the rotation only; the anchor points are held together either way.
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

// Differs from the prismatic joint in leaving the second body free to turn: the axis is the
// suspension's direction, the limits bound its travel, and the motor turns the wheel and does not
// push it along. Stiffness and damping belong to the suspension spring.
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

// The target is a world point and does two jobs. At creation it fixes which point of the second
// body is held, namely the one lying under it at that moment; afterwards mouseTarget moves it and
// that same point is pulled along. So it should start where the body was grabbed. The first body
// is usually a static one.
Joint* createMouse(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& target, float maxForce,
                   float stiffness, float damping) {
  auto def = jointDef<b2MouseJointDef>(a, b, collide, userData);
  def.target = target;
  def.maxForce = maxForce;
  def.stiffness = stiffness;
  def.damping = damping;
  return w.createJoint(def);
}

// The ground anchors are world points, the other two are in body coordinates. The joint keeps
// lengthA + ratio * lengthB as it was at the start: with lengths 4 and 3 and a ratio of 2 the sum
// is 10, so when the first side has grown to 6 the second has shrunk to 2.
Joint* createPulley(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& groundA,
                    const b2Vec2& groundB, const b2Vec2& anchorA, const b2Vec2& anchorB, float lengthA, float lengthB,
                    float ratio) {
  // A ratio near 0 would let the first side ignore the second, and the library needs one above its
  // epsilon. Written as a negated comparison, the test also turns away NaN, which ratio <=
  // b2_epsilon would let through.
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

// Couples two existing joints, whose coordinates are an angle for a revolute and a distance for a
// prismatic one. With a ratio of 2, a change of 0.4 in the first is matched by -0.2 in the second.
// The library's gear keeps pointers to both joints, so they must not go before it does.
Joint* createGear(World& w, Body* a, Body* b, bool collide, ULong userData, Joint* joint1, Joint* joint2, float ratio) {
  if (!joint1) throw engine::ArgumentNullException(engine::ParamName("joint1"));
  if (!joint2) throw engine::ArgumentNullException(engine::ParamName("joint2"));
  // The library can read a coordinate from these two kinds alone and asserts on others. The loop
  // tests joint1 first, and comparing the pointer with it afterwards picks the parameter name for
  // the message.
  for (Joint* j : {joint1, joint2}) {
    auto type = j->joint().GetType();
    if (type != e_revoluteJoint && type != e_prismaticJoint)
      throw engine::ArgumentException("A gear joins a revolute or prismatic joint.",
                                      engine::ParamName(j == joint1 ? "joint1" : "joint2"));
  }
  auto def = jointDef<b2GearJointDef>(a, b, collide, userData);
  def.joint1 = &joint1->joint();
  def.joint2 = &joint2->joint();
  def.ratio = ratio;
  return w.createJoint(def);
}

// Has no target to reach: it only works against the relative motion at the anchors, with at most
// the given force and torque. With both at 0 it does nothing.
Joint* createFriction(World& w, Body* a, Body* b, bool collide, ULong userData, const b2Vec2& anchorA,
                      const b2Vec2& anchorB, float maxForce, float maxTorque) {
  auto def = jointDef<b2FrictionJointDef>(a, b, collide, userData);
  def.localAnchorA = anchorA;
  def.localAnchorB = anchorB;
  def.maxForce = maxForce;
  def.maxTorque = maxTorque;
  return w.createJoint(def);
}

// The linear offset is the second body's wanted position in the first body's frame, and the
// angular offset the wanted angle between them. The correction factor, from 0 to 1, is the share
// of the remaining error that the library tries to remove in a step, so a small one approaches
// gently.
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

// Returns the library's own enum number; turning it into the script's joint type is the facade's
// work, which is why it is bound as an internal member.
int jointType(Joint& j) { return j.joint().GetType(); }
// The library knows its b2Body alone, so the world looks up the script object that stands for it.
// Scripts thus get back the object they created the joint with and can compare references.
Body* jointBodyA(Joint& j) { return j.world()->bodyOf(j.joint().GetBodyA()); }
Body* jointBodyB(Joint& j) { return j.world()->bodyOf(j.joint().GetBodyB()); }
// Answers in world coordinates, though the anchors were given in body coordinates, so the value
// changes as the body moves.
b2Vec2 anchorA(Joint& j) { return j.joint().GetAnchorA(); }
b2Vec2 anchorB(Joint& j) { return j.joint().GetAnchorB(); }
// The library stores impulses, and the inverse time step turns them into a force: 0.5 N·s with
// steps of 1/60 s, so an inverse of 60, is 30 N. Another inverse than that of the last step scales
// the answer wrongly.
b2Vec2 reactionForce(Joint& j, float invDt) { return j.joint().GetReactionForce(invDt); }
float reactionTorque(Joint& j, float invDt) { return j.joint().GetReactionTorque(invDt); }
bool jointEnabled(Joint& j) { return j.joint().IsEnabled(); }
bool collideConnected(Joint& j) { return j.joint().GetCollideConnected(); }
ULong jointUserData(Joint& j) { return j.joint().GetUserData().pointer; }
// GetUserData returns a reference to the joint's own storage, so assigning through it is enough
// and no library setter is needed.
void setJointUserData(Joint& j, ULong value) { j.joint().GetUserData().pointer = static_cast<uintptr_t>(value); }

// The functions of each joint kind take the wrapper of that kind, and as<> gives the library's
// joint in its concrete type. The script class thus decides which questions can be asked at all.
float revoluteAngle(RevoluteJoint& j) { return j.as<b2RevoluteJoint>().GetJointAngle(); }
float revoluteSpeed(RevoluteJoint& j) { return j.as<b2RevoluteJoint>().GetJointSpeed(); }
bool revoluteMotorEnabled(RevoluteJoint& j) { return j.as<b2RevoluteJoint>().IsMotorEnabled(); }
// The library wakes both bodies when the setting really changes, so a motor switched on takes
// effect even on a sleeping pair. Setting the speed does the same.
void revoluteEnableMotor(RevoluteJoint& j, bool flag) { j.as<b2RevoluteJoint>().EnableMotor(flag); }
void revoluteMotorSpeed(RevoluteJoint& j, float speed) { j.as<b2RevoluteJoint>().SetMotorSpeed(speed); }
void revoluteMaxTorque(RevoluteJoint& j, float torque) { j.as<b2RevoluteJoint>().SetMaxMotorTorque(torque); }
float revoluteMotorTorque(RevoluteJoint& j, float invDt) { return j.as<b2RevoluteJoint>().GetMotorTorque(invDt); }
void revoluteEnableLimit(RevoluteJoint& j, bool flag) { j.as<b2RevoluteJoint>().EnableLimit(flag); }
// The library asserts that the limits are in order, so a swapped pair is reported to the script
// here first. Equal limits are allowed and hold the joint at that one angle. Whether limits apply
// at all is switched separately by revoluteEnableLimit.
void revoluteLimits(RevoluteJoint& j, float lower, float upper) {
  if (lower > upper)
    throw engine::ArgumentException("The lower limit is above the upper one.", engine::ParamName("lower"));
  j.as<b2RevoluteJoint>().SetLimits(lower, upper);
}

float prismaticTranslation(PrismaticJoint& j) { return j.as<b2PrismaticJoint>().GetJointTranslation(); }
float prismaticSpeed(PrismaticJoint& j) { return j.as<b2PrismaticJoint>().GetJointSpeed(); }
void prismaticEnableMotor(PrismaticJoint& j, bool flag) { j.as<b2PrismaticJoint>().EnableMotor(flag); }
void prismaticMotorSpeed(PrismaticJoint& j, float speed) { j.as<b2PrismaticJoint>().SetMotorSpeed(speed); }
void prismaticMaxForce(PrismaticJoint& j, float force) { j.as<b2PrismaticJoint>().SetMaxMotorForce(force); }
void prismaticEnableLimit(PrismaticJoint& j, bool flag) { j.as<b2PrismaticJoint>().EnableLimit(flag); }
// The same rule as for the revolute joint, on distances: from -1 to 2 lets the body slide one
// metre back and two forward of the point where the anchors meet, and a lower limit of 3 with an
// upper of 2 throws.
void prismaticLimits(PrismaticJoint& j, float lower, float upper) {
  if (lower > upper)
    throw engine::ArgumentException("The lower limit is above the upper one.", engine::ParamName("lower"));
  j.as<b2PrismaticJoint>().SetLimits(lower, upper);
}

// This is the length the joint aims for; distanceCurrent measures the one it has now. The two
// differ while a spring is stretched or squeezed.
float distanceLength(DistanceJoint& j) { return j.as<b2DistanceJoint>().GetLength(); }
// Returns the library's answer and not the argument, because very short lengths are raised to the
// least it allows: asking for 0.001 sets and returns 0.005.
float distanceSetLength(DistanceJoint& j, float length) { return j.as<b2DistanceJoint>().SetLength(length); }
float distanceCurrent(DistanceJoint& j) { return j.as<b2DistanceJoint>().GetCurrentLength(); }

// Moves the point the body is drawn to, not the point of the body that is held; that one was
// settled when the joint was created.
void mouseTarget(MouseJoint& j, const b2Vec2& target) { j.as<b2MouseJoint>().SetTarget(target); }
b2Vec2 mouseGetTarget(MouseJoint& j) { return j.as<b2MouseJoint>().GetTarget(); }

void wheelEnableMotor(WheelJoint& j, bool flag) { j.as<b2WheelJoint>().EnableMotor(flag); }
void wheelMotorSpeed(WheelJoint& j, float speed) { j.as<b2WheelJoint>().SetMotorSpeed(speed); }
// Measures how far the suspension is from its rest point, along the axis as the first body now
// holds it. It is signed: a negative value lies against the axis.
float wheelTranslation(WheelJoint& j) { return j.as<b2WheelJoint>().GetJointTranslation(); }

// Measured afresh from the ground anchor to the body's anchor, so it follows the bodies and is not
// the length given at creation.
float pulleyLengthA(PulleyJoint& j) { return j.as<b2PulleyJoint>().GetCurrentLengthA(); }
float pulleyLengthB(PulleyJoint& j) { return j.as<b2PulleyJoint>().GetCurrentLengthB(); }
float pulleyRatio(PulleyJoint& j) { return j.as<b2PulleyJoint>().GetRatio(); }

float gearRatio(GearJoint& j) { return j.as<b2GearJoint>().GetRatio(); }
// The library fixed the gear's constant at creation and does not work it out again. With
// coordinates 1 and 2 and a ratio of 1 the constant is 3; changing the ratio to 2 makes the sum 5,
// and the gear then drives both joints until it is 3 again.
void gearSetRatio(GearJoint& j, float ratio) { j.as<b2GearJoint>().SetRatio(ratio); }

void frictionMaxForce(FrictionJoint& j, float force) { j.as<b2FrictionJoint>().SetMaxForce(force); }
void frictionMaxTorque(FrictionJoint& j, float torque) { j.as<b2FrictionJoint>().SetMaxTorque(torque); }

// The offset is read in the first body's frame, so the target travels and turns with that body. A
// changed offset wakes both bodies, which lets a script animate it step by step.
void motorLinearOffset(MotorJoint& j, const b2Vec2& offset) { j.as<b2MotorJoint>().SetLinearOffset(offset); }
void motorAngularOffset(MotorJoint& j, float offset) { j.as<b2MotorJoint>().SetAngularOffset(offset); }

float weldStiffness(WeldJoint& j) { return j.as<b2WeldJoint>().GetStiffness(); }
void weldSetStiffness(WeldJoint& j, float value) { j.as<b2WeldJoint>().SetStiffness(value); }

// ---- Bodies

b2Vec2 position(Body& b) { return b.body().GetPosition(); }
float angle(Body& b) { return b.body().GetAngle(); }
// Returns a copy of position and rotation together; changing it in a script does not move the
// body, which takes setTransform.
b2Transform transformOf(Body& b) { return b.body().GetTransform(); }
// Places the body without moving it through the space between, so nothing on the way is hit and
// the velocities stay as they were. Used every frame it works against the solver; velocities or
// forces suit continuous movement better.
void setTransform(Body& b, const b2Vec2& p, float a) {
  // The library asserts here during a step and otherwise returns without doing anything, so a
  // listener's call would be lost in silence. The check turns that into an exception. The other
  // checkUnlocked calls on bodies are there for the same reason.
  b.world()->checkUnlocked();
  b.body().SetTransform(p, a);
}
b2Vec2 linearVelocity(Body& b) { return b.body().GetLinearVelocity(); }
void setLinearVelocity(Body& b, const b2Vec2& v) { b.body().SetLinearVelocity(v); }
float angularVelocity(Body& b) { return b.body().GetAngularVelocity(); }
void setAngularVelocity(Body& b, float w) { b.body().SetAngularVelocity(w); }
// Forces add up until the next step uses them, so several calls before a step act together, and a
// lasting push must be applied before every step. A force of 10 N on a 2 kg body during a step of
// 1/60 s changes its velocity by about 0.083 m/s.
void applyForce(Body& b, const b2Vec2& f, const b2Vec2& p, bool wake) { b.body().ApplyForce(f, p, wake); }
void applyForceToCenter(Body& b, const b2Vec2& f, bool wake) { b.body().ApplyForceToCenter(f, wake); }
void applyTorque(Body& b, float t, bool wake) { b.body().ApplyTorque(t, wake); }
// Changes the velocity at once by the impulse divided by the mass, whatever the time step: 10 N·s
// on 2 kg adds 5 m/s. Suited to a single kick, where applyForce suits a push that lasts. The point
// is in world coordinates.
void applyImpulse(Body& b, const b2Vec2& i, const b2Vec2& p, bool wake) { b.body().ApplyLinearImpulse(i, p, wake); }
void applyImpulseToCenter(Body& b, const b2Vec2& i, bool wake) { b.body().ApplyLinearImpulseToCenter(i, wake); }
void applyAngularImpulse(Body& b, float i, bool wake) { b.body().ApplyAngularImpulse(i, wake); }
float mass(Body& b) { return b.body().GetMass(); }
float inertia(Body& b) { return b.body().GetInertia(); }
// The library fills a struct it is given; returning it by value gives the script its own copy, so
// an edit takes effect only when passed back through setMassData.
b2MassData massData(Body& b) {
  b2MassData data;
  b.body().GetMassData(&data);
  return data;
}
// For a dynamic body the library replaces a mass of 0 or less by 1 kg, so reading the data back
// may give another mass than the one passed in.
void setMassData(Body& b, const b2MassData& data) {
  b.world()->checkUnlocked();
  b.body().SetMassData(&data);
}
// Needed after setDensity, which leaves the body's mass alone. Several fixtures can be changed
// first and the mass computed once at the end. It also discards what setMassData put in place.
void resetMassData(Body& b) { b.body().ResetMassData(); }
b2Vec2 worldCenter(Body& b) { return b.body().GetWorldCenter(); }
b2Vec2 localCenter(Body& b) { return b.body().GetLocalCenter(); }
// A point is turned and then moved with the body, a vector is only turned. For a body at (2, 3)
// turned by 90 degrees, the local point (1, 0) becomes (2, 4) while the local vector (1, 0)
// becomes (0, 1). Directions and offsets need the vector form.
b2Vec2 worldPoint(Body& b, const b2Vec2& p) { return b.body().GetWorldPoint(p); }
b2Vec2 worldVector(Body& b, const b2Vec2& v) { return b.body().GetWorldVector(v); }
// The inverse of worldPoint: the body's position is taken off first and the rotation undone after,
// so that body's world point (2, 4) gives (1, 0) back.
b2Vec2 localPoint(Body& b, const b2Vec2& p) { return b.body().GetLocalPoint(p); }
b2Vec2 localVector(Body& b, const b2Vec2& v) { return b.body().GetLocalVector(v); }
// Adds what the rotation contributes to the centre's velocity. With a velocity of (1, 0), an
// angular velocity of 2 and a point one metre to the right of the centre of mass, the answer is
// (1, 2).
b2Vec2 velocityAtWorldPoint(Body& b, const b2Vec2& p) { return b.body().GetLinearVelocityFromWorldPoint(p); }
int bodyType(Body& b) { return b.body().GetType(); }
// Uses the same numbers and range as createBody. The range test comes first, so a bad number is an
// argument failure even during a step. The library then computes the mass again and drops the
// body's contacts, which is why it may not happen mid-step.
void setBodyType(Body& b, int type) {
  if (type < 0 || type > 2) throw engine::ArgumentOutOfRangeException(engine::ParamName("type"));
  b.world()->checkUnlocked();
  b.body().SetType(static_cast<b2BodyType>(type));
}
bool isAwake(Body& b) { return b.body().IsAwake(); }
// Putting a body to sleep sets its velocities and pending forces to 0, so waking it later does not
// bring the old motion back.
void setAwake(Body& b, bool flag) { b.body().SetAwake(flag); }
bool isBullet(Body& b) { return b.body().IsBullet(); }
void setBullet(Body& b, bool flag) { b.body().SetBullet(flag); }
bool isFixedRotation(Body& b) { return b.body().IsFixedRotation(); }
// Besides storing the flag, the library stops the current rotation and computes the mass data
// again, so values given by setMassData do not survive a change.
void setFixedRotation(Body& b, bool flag) { b.body().SetFixedRotation(flag); }
bool isEnabled(Body& b) { return b.body().IsEnabled(); }
// Switching a body off takes its fixtures out of the collision structures and destroys its
// contacts; switching it on puts the fixtures back. Both alter lists that a step walks, hence the
// check.
void setEnabled(Body& b, bool flag) {
  b.world()->checkUnlocked();
  b.body().SetEnabled(flag);
}
bool sleepingAllowed(Body& b) { return b.body().IsSleepingAllowed(); }
void setSleepingAllowed(Body& b, bool flag) { b.body().SetSleepingAllowed(flag); }
float gravityScale(Body& b) { return b.body().GetGravityScale(); }
// Multiplies the world's gravity for this body: under (0, -10) a scale of 0.5 makes it fall at 5
// m/s². It does not wake a sleeping body.
void setGravityScale(Body& b, float s) { b.body().SetGravityScale(s); }
float linearDamping(Body& b) { return b.body().GetLinearDamping(); }
// The library divides the velocity by 1 + step * damping in each step. A damping of 3 with steps
// of 1/60 s divides it by 1.05, so the body slows smoothly and the velocity never changes sign.
void setLinearDamping(Body& b, float d) { b.body().SetLinearDamping(d); }
float angularDamping(Body& b) { return b.body().GetAngularDamping(); }
void setAngularDamping(Body& b, float d) { b.body().SetAngularDamping(d); }
ULong bodyUserData(Body& b) { return b.body().GetUserData().pointer; }
void setBodyUserData(Body& b, ULong v) { b.body().GetUserData().pointer = static_cast<uintptr_t>(v); }
World* bodyWorld(Body& b) { return b.world(); }
// Script objects again, in a list of their own, so destroying fixtures while walking it does not
// disturb the walk.
std::vector<Fixture*> fixtures(Body& b) { return b.fixtures(); }
std::vector<Joint*> bodyJoints(Body& b) { return b.joints(); }
// Guards against null itself and leaves the test for another body's fixture to the wrapper. A
// destroyed fixture arrives as null, so destroying one twice is reported and not repeated.
void destroyFixture(Body& b, Fixture* f) {
  if (!f) throw engine::ArgumentNullException(engine::ParamName("fixture"));
  b.destroyFixture(f);
}

// Shape kinds as the facade numbers them: the library's own b2Shape::Type.
Fixture* createFixture(Body& b, int shapeType, float radius, const b2Vec2& a, const b2Vec2& bv, const b2Vec2& c,
                       const b2Vec2& d, bool flag, std::vector<b2Vec2> points, std::vector<b2Vec2> normals,
                       float friction, float restitution, float restitutionThreshold, float density, bool isSensor,
                       const b2Filter& filter, ULong userData) {
  // These settings apply to any shape, so they are filled in once, before the shape kind is looked
  // at. The shape pointer is still unset here; each case below has to set it before it creates the
  // fixture.
  b2FixtureDef def;
  def.friction = friction;
  def.restitution = restitution;
  def.restitutionThreshold = restitutionThreshold;
  def.density = density;
  def.isSensor = isSensor;
  def.filter = filter;
  def.userData.pointer = static_cast<uintptr_t>(userData);
  // One test for all kinds, ahead of the switch. Zero passes, a negative radius does not, and the
  // negated form also refuses NaN.
  if (!(radius >= 0.0f)) throw engine::ArgumentOutOfRangeException(engine::ParamName("radius"));
  // The generic parameters mean something else in each case. a is a circle's centre, an edge's
  // leading neighbour, a polygon's centroid or an open chain's previous point; flag means
  // one-sided for an edge and closed for a chain. A change here must be matched in the facade,
  // which fills them.
  switch (shapeType) {
    case b2Shape::e_circle: {
      b2CircleShape shape;
      shape.m_radius = radius;
      shape.m_p = a;
      // def points at a shape that lives only inside this case's braces, so the fixture must be
      // made before they close. The library clones the shape while doing so. For that reason each
      // case returns from within its own block.
      def.shape = &shape;
      return b.createFixture(def);
    }
    case b2Shape::e_edge: {
      // The edge itself runs from the second to the third point. Squared values are compared, so
      // no root is needed: with the usual slop of 0.005 the bound is 0.000025, and points 0.003
      // apart, which give 0.000009, are refused. An edge that short has no dependable direction
      // for a normal.
      if (b2DistanceSquared(bv, c) <= b2_linearSlop * b2_linearSlop)
        throw engine::ArgumentException("The edge's two points are too close together.", engine::ParamName("shape"));
      b2EdgeShape shape;
      shape.m_radius = radius;
      // The outer two points are the neighbouring vertices. They take no part in the edge's own
      // extent and serve a one-sided edge, so that bodies slide over the joins between edges
      // without catching.
      shape.m_vertex0 = a;
      shape.m_vertex1 = bv;
      shape.m_vertex2 = c;
      shape.m_vertex3 = d;
      shape.m_oneSided = flag;
      def.shape = &shape;
      return b.createFixture(def);
    }
    case b2Shape::e_polygon: {
      // The tests stand in for those of b2PolygonShape::Set, which is not called on this path. The
      // count comes first because the shape's arrays have a fixed size and the loop below would
      // write past them; each vertex also needs its own normal.
      if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices) ||
          normals.size() != points.size() || !engine::box2dPolygonSpansArea(points))
        throw engine::ArgumentException("The polygon has no area; set its points first.", engine::ParamName("shape"));
      b2PolygonShape shape;
      shape.m_radius = radius;
      shape.m_count = static_cast<int32>(points.size());
      // Vertices and normals are copied as given, since polygonSet or polygonBox has already
      // computed them. Entry i of normals belongs to the side from vertex i to the next, so the
      // two lists must keep the same order.
      for (std::size_t i = 0; i < points.size(); ++i) {
        shape.m_vertices[i] = points[i];
        shape.m_normals[i] = normals[i];
      }
      shape.m_centroid = a;
      def.shape = &shape;
      return b.createFixture(def);
    }
    case b2Shape::e_chain: {
      // A closed chain needs three points to enclose anything, an open one two to have a single
      // edge.
      std::size_t least = flag ? 3 : 2;
      if (points.size() < least)
        throw engine::ArgumentException("The chain needs at least " + std::to_string(least) + " points.",
                                        engine::ParamName("shape"));
      // Starts at 1 so that each point is compared with the one before it; the count test above
      // guarantees that there is such a pair. The library asserts on neighbours this close, and
      // one bad pair is enough to refuse the whole chain.
      for (std::size_t i = 1; i < points.size(); ++i)
        if (b2DistanceSquared(points[i - 1], points[i]) <= b2_linearSlop * b2_linearSlop)
          throw engine::ArgumentException("The chain has neighbouring points too close together.",
                                          engine::ParamName("shape"));
      b2ChainShape shape;
      if (flag) {
        // The library adds the closing edge itself, so the script does not repeat the first point
        // at the end: 4 points give 4 edges here and 3 in the open case. Both calls copy the
        // points, so the vector may end with this function.
        shape.CreateLoop(points.data(), static_cast<int32>(points.size()));
      } else {
        // For an open chain a and bv are the points before the first and after the last. They are
        // not part of the chain and only smooth the collisions at its two ends.
        shape.CreateChain(points.data(), static_cast<int32>(points.size()), a, bv);
      }
      def.shape = &shape;
      return b.createFixture(def);
    }
    // Reached for a number that is no known shape kind; the break leads to the exception below, so
    // the function never returns without a fixture.
    default:
      break;
  }
  throw engine::ArgumentException("The fixture needs a shape.", engine::ParamName("shape"));
}

// A polygon's vertices, normals and centroid as the library computes them, packed as
// (count, centroid, vertices..., normals...).
std::vector<b2Vec2> packPolygon(const b2PolygonShape& shape) {
  // The count travels as the x of a vector because the result is one list of vectors. For a square
  // the list has 2 + 4 + 4 = 10 entries: the count, the centroid, vertices at 2 to 5 and normals
  // at 6 to 9. A reader must take the count from the first entry to know where the normals start.
  std::vector<b2Vec2> out{{static_cast<float>(shape.m_count), 0.0f}, shape.m_centroid};
  for (int i = 0; i < shape.m_count; ++i) out.push_back(shape.m_vertices[i]);
  for (int i = 0; i < shape.m_count; ++i) out.push_back(shape.m_normals[i]);
  return out;
}

// Computes a polygon for the facade, which keeps the result and passes it back through
// createFixture. The list may hold fewer vertices than were given and in another order, because
// the library builds a convex hull: a square's four corners plus a point in its middle come back
// with a count of 4.
std::vector<b2Vec2> polygonSet(std::vector<b2Vec2> points) {
  // Tested before the library sees the points, as it only asserts on a wrong count. 3 and 8 are
  // both accepted, 2 and 9 are not.
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
    throw engine::ArgumentOutOfRangeException("A polygon takes 3 to 8 points.", engine::ParamName("points"));
  // Points on one line pass the count test but have no hull, so they need a test of their own. It
  // comes after the count so that each failure has its own exception.
  if (!engine::box2dPolygonSpansArea(points))
    throw engine::ArgumentException("The points span no area.", engine::ParamName("points"));
  b2PolygonShape shape;
  shape.Set(points.data(), static_cast<int32>(points.size()));
  return packPolygon(shape);
}

// Takes half sizes: hx = 2 and hy = 1 make a box 4 wide and 2 high. It is turned about its own
// centre and then placed at center, and the packed result always has 10 entries.
std::vector<b2Vec2> polygonBox(float hx, float hy, const b2Vec2& center, float angle) {
  // Strictly positive, unlike the radius in createFixture: a side of 0 would leave a box without
  // area. NaN fails the comparison and is refused too.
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
// The library wakes the body when the flag changes, so a sleeping one takes notice of its new
// role.
void setSensor(Fixture& f, bool flag) { f.fixture().SetSensor(flag); }
float density(Fixture& f) { return f.fixture().GetDensity(); }
void setDensity(Fixture& f, float d) { f.fixture().SetDensity(d); }
float friction(Fixture& f) { return f.fixture().GetFriction(); }
void setFriction(Fixture& f, float v) { f.fixture().SetFriction(v); }
float restitution(Fixture& f) { return f.fixture().GetRestitution(); }
void setRestitution(Fixture& f, float v) { f.fixture().SetRestitution(v); }
b2Filter filterData(Fixture& f) { return f.fixture().GetFilterData(); }
// The library marks the fixture's contacts for filtering again by itself, so no call of refilter
// is needed after this one.
void setFilterData(Fixture& f, const b2Filter& filter) { f.fixture().SetFilterData(filter); }
// Meant for a contact filter whose answer depends on the game's own state, which the library
// cannot see change. It also makes the fixture's boxes look for new partners, so pairs that were
// refused before can now meet.
void refilter(Fixture& f) { f.fixture().Refilter(); }
bool testPoint(Fixture& f, const b2Vec2& p) { return f.fixture().TestPoint(p); }
b2AABB aabb(Fixture& f, int child) {
  // Children are counted from 0, and shapes other than chains have just one. An open chain of 4
  // points has 3 edges, so 2 is the last valid index and 3 throws. The library would use the index
  // without a check of its own in a release build.
  if (child < 0 || child >= f.fixture().GetShape()->GetChildCount())
    throw engine::ArgumentOutOfRangeException(engine::ParamName("childIndex"));
  // Returns the box the library has stored for its collision search and does not measure the shape
  // anew, so it can be somewhat larger than the shape.
  return f.fixture().GetAABB(child);
}
ULong fixtureUserData(Fixture& f) { return f.fixture().GetUserData().pointer; }
void setFixtureUserData(Fixture& f, ULong v) { f.fixture().GetUserData().pointer = static_cast<uintptr_t>(v); }
float shapeRadius(Fixture& f) { return f.fixture().GetShape()->m_radius; }
// The hit, or a fraction of -1 for none.
b2RayCastOutput fixtureRayCast(Fixture& f, const b2RayCastInput& input, int child) {
  // The same rule as in aabb; a chain is cast against one edge at a time, so a script that wants
  // the whole chain asks for each child in turn.
  if (child < 0 || child >= f.fixture().GetShape()->GetChildCount())
    throw engine::ArgumentOutOfRangeException(engine::ParamName("childIndex"));
  // A real hit has a fraction from 0 up to the input's maxFraction, so -1 cannot be mistaken for
  // one. The struct alone can then say both whether and where: from (0, 0) to (10, 0) a fraction
  // of 0.4 means the point (4, 0).
  b2RayCastOutput output{{0.0f, 0.0f}, -1.0f};
  // Set again on a miss, so that the answer for no hit is the same whatever the library may have
  // written before giving up. A ray that starts inside a circle or polygon counts as a miss.
  if (!f.fixture().RayCast(&output, input, child)) output = {{0.0f, 0.0f}, -1.0f};
  return output;
}

// The script fixture of a contact's fixture, when its world was made by a script.
Fixture* scriptFixture(b2Fixture* fixture) {
  // Each link of this chain may be absent: the player may have no Worlds service, and the service
  // may not know the library world. Either way the answer is null and not a failure, because a
  // listener can also be given contacts of worlds that native code made.
  auto* worlds = engine::Player::current().findService<scripting::box2d::Worlds>();
  World* world = worlds ? worlds->find(fixture->GetBody()->GetWorld()) : nullptr;
  return world ? world->fixtureOf(fixture) : nullptr;
}
// The library works the world positions out from the local manifold and the bodies' present
// transforms, so the result describes the moment of the call. It is a copy and may be kept after
// the contact is gone.
b2WorldManifold worldManifold(scripting::ContactRef& ref) {
  b2WorldManifold manifold;
  ref.contact().GetWorldManifold(&manifold);
  return manifold;
}
Fixture* contactFixtureA(scripting::ContactRef& ref) { return scriptFixture(ref.contact().GetFixtureA()); }
Fixture* contactFixtureB(scripting::ContactRef& ref) { return scriptFixture(ref.contact().GetFixtureB()); }

}  // namespace

// The functions above are passed as template arguments by name, so each name must stay unique in
// its namespace: a second overload would make &name ambiguous. That is why a joint's question is
// jointEnabled next to the body's isEnabled.
SCRIPT_BINDINGS(table) {
  // Adds to the Contact class that box2d/contacts.cpp describes. These members are here because
  // they need script fixtures and the world manifold, which belong to this unit.
  table.bindClass<scripting::ContactRef>("Box2D", "Contact")
      .method<&contactFixtureA>(
          "GetFixtureA", scripting::doc("The contact's first fixture; null when its world was not made by a script."))
      .method<&contactFixtureB>(
          "GetFixtureB", scripting::doc("The contact's second fixture; null when its world was not made by a script."))
      .method<&worldManifold>("GetWorldManifold",
                              scripting::doc("The contact's normal, points and separations in world coordinates."));

  table.bindStruct<b2AABB>("Box2D", "AABB").doc("An axis-aligned bounding box in world coordinates.");
  table.bindStruct<b2Rot>("Box2D", "Rot").doc("A rotation as the sine and cosine of its angle.");
  table.bindStruct<b2Transform>("Box2D", "Transform").doc("A position and a rotation.");
  table.bindStruct<b2Filter>("Box2D", "Filter")
      .doc("The collision filter of a fixture: which categories it is in, which it collides with, and its group.");
  table.bindStruct<b2MassData>("Box2D", "MassData").doc("A body's mass, centre of mass and rotational inertia.");
  table.bindStruct<b2WorldManifold>("Box2D", "WorldManifold")
      .doc("A contact's normal (from fixture A to fixture B), points and separations in world coordinates.");
  table.bindStruct<b2RayCastInput>("Box2D", "RayCastInput")
      .doc("A ray from p1 towards p2, as far as maxFraction of the way.");
  table.bindStruct<b2RayCastOutput>("Box2D", "RayCastOutput")
      .doc("Where a ray met a shape: the surface normal and the fraction of the ray.");

  // The names in MemberOptions follow the native function's parameters in order, without the
  // receiver: createBody takes 14 values after the World and has 14 names. Members ending in
  // Native are internal, and the facade's public methods unpack their definition objects into
  // them. Adding a definition field therefore means changing the facade, the function and its
  // names together.
  table.bindClass<World>("Box2D", "World")
      .doc(
          "A 2D rigid-body physics world (units: metres, kilograms, seconds, radians): it owns its bodies and joints "
          "and steps them. The game steps it; nothing steps it on its own.")
      .base<engine::Object>()
      .constructor<&newWorld>(
          scripting::MemberOptions{"gravity"}.doc("A new, empty world with the gravity (m/s²), owned by the game's "
                                                  "player: it ends with the player or when destroyed."))
      .method<&step>(
          "Step", scripting::MemberOptions{"timeStep", "velocityIterations", "positionIterations"}.doc(
                      "Advances the world by timeStep seconds, solving velocities and positions with the given "
                      "iteration counts (8 and 3 are usual); the contact listener and filter are called during the "
                      "step. While the world steps (inside a contact listener) it throws InvalidOperationException."))
      .method<&gravity>("GetGravity", scripting::doc("The gravity, in m/s²."))
      .method<&setGravity>("SetGravity", scripting::MemberOptions{"gravity"}.doc("Sets the gravity, in m/s²."))
      .method<&bodyCount>("GetBodyCount", scripting::doc("The number of bodies."))
      .method<&jointCount>("GetJointCount", scripting::doc("The number of joints."))
      .method<&contactCount>("GetContactCount", scripting::doc("The number of contacts, touching or not."))
      .method<&isLocked>("IsLocked",
                         scripting::doc("Whether the world is in the middle of a step (inside a contact listener), "
                                        "when bodies, fixtures and joints cannot be made or destroyed."))
      .method<&allowSleeping>("GetAllowSleeping", scripting::doc("Whether bodies may sleep."))
      .method<&setAllowSleeping>("SetAllowSleeping", scripting::MemberOptions{"flag"}.doc(
                                                         "Lets bodies sleep (true) or keeps every body awake (false)."))
      .method<&bodies>("GetBodies", scripting::doc("The world's bodies, newest first."))
      .method<&joints>("GetJoints", scripting::doc("The world's joints, newest first."))
      .method<&destroyBody>(
          "DestroyBody",
          scripting::MemberOptions{"body"}.doc(
              "Destroys the body with its fixtures and the joints attached to it; their script objects become null. A "
              "null or destroyed body throws ArgumentNullException, one of another world ArgumentException. While the "
              "world steps (inside a contact listener) it throws InvalidOperationException."))
      .method<&destroyJoint>("DestroyJoint",
                             scripting::MemberOptions{"joint"}.doc(
                                 "Destroys the joint; its script object becomes null. A null or destroyed joint throws "
                                 "ArgumentNullException, one of another world ArgumentException. While the world steps "
                                 "(inside a contact listener) it throws InvalidOperationException."))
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

  // Calls that rearrange the world's lists or the body's mass directly are refused during a step,
  // while velocities, forces and impulses are open to a contact listener. The body type crosses as
  // a number through two internal members, so that the script enum stays with the facade.
  table.bindClass<Body>("Box2D", "Body")
      .doc(
          "A rigid body of a world, made by World.CreateBody; its fixtures give it shape and mass. Reads as null once "
          "destroyed.")
      .base<engine::Object>()
      .method<&position>("GetPosition", scripting::doc("The body origin's position in world coordinates (m)."))
      .method<&angle>("GetAngle", scripting::doc("The body's angle in radians."))
      .method<&transformOf>("GetTransform", scripting::doc("The body origin's position and rotation."))
      .method<&setTransform>("SetTransform",
                             scripting::MemberOptions{"position", "angle"}.doc(
                                 "Moves the body origin to the position (m) and turns the body to the angle (radians) "
                                 "at once, without regard to collisions. While the world steps (inside a contact "
                                 "listener) it throws InvalidOperationException."))
      .method<&linearVelocity>("GetLinearVelocity", scripting::doc("The linear velocity of the centre of mass (m/s)."))
      .method<&setLinearVelocity>("SetLinearVelocity", scripting::MemberOptions{"v"}.doc(
                                                           "Sets the linear velocity of the centre of mass (m/s); a "
                                                           "non-zero one wakes the body. Ignored for a static body."))
      .method<&angularVelocity>("GetAngularVelocity", scripting::doc("The angular velocity (radians per second)."))
      .method<&setAngularVelocity>("SetAngularVelocity", scripting::MemberOptions{"omega"}.doc(
                                                             "Sets the angular velocity (radians per second); a "
                                                             "non-zero one wakes the body. Ignored for a static body."))
      .method<&applyForce>("ApplyForce",
                           scripting::MemberOptions{"force", "point", "wake"}.doc(
                               "Applies a force (N) at a world point, which also turns the body unless the point is "
                               "the centre of mass; it acts during the next step. wake wakes a sleeping body; a "
                               "sleeping body not woken ignores it. Only dynamic bodies respond."))
      .method<&applyForceToCenter>("ApplyForceToCenter",
                                   scripting::MemberOptions{"force", "wake"}.doc(
                                       "Applies a force (N) at the centre of mass for the next step. wake wakes a "
                                       "sleeping body; a sleeping body not woken ignores it."))
      .method<&applyTorque>("ApplyTorque", scripting::MemberOptions{"torque", "wake"}.doc(
                                               "Applies a torque (N·m) about the z axis for the next step. wake wakes "
                                               "a sleeping body; a sleeping body not woken ignores it."))
      .method<&applyImpulse>("ApplyLinearImpulse",
                             scripting::MemberOptions{"impulse", "point", "wake"}.doc(
                                 "Applies an impulse (N·s) at a world point, changing the velocity at once (and the "
                                 "angular velocity unless the point is the centre of mass). wake wakes a sleeping "
                                 "body; a sleeping body not woken ignores it."))
      .method<&applyImpulseToCenter>("ApplyLinearImpulseToCenter",
                                     scripting::MemberOptions{"impulse", "wake"}.doc(
                                         "Applies an impulse (N·s) at the centre of mass, changing the velocity at "
                                         "once. wake wakes a sleeping body; a sleeping body not woken ignores it."))
      .method<&applyAngularImpulse>("ApplyAngularImpulse",
                                    scripting::MemberOptions{"impulse", "wake"}.doc(
                                        "Applies an angular impulse (kg·m²/s), changing the angular velocity at once. "
                                        "wake wakes a sleeping body; a sleeping body not woken ignores it."))
      .method<&mass>("GetMass", scripting::doc("The total mass in kilograms; 0 for static and kinematic bodies."))
      .method<&inertia>("GetInertia", scripting::doc("The rotational inertia about the body origin (kg·m²)."))
      .method<&massData>(
          "GetMassData",
          scripting::doc(
              "The mass, the centre of mass (body coordinates) and the rotational inertia about the centre of mass."))
      .method<&setMassData>("SetMassData",
                            scripting::MemberOptions{"data"}.doc(
                                "Replaces the mass properties the fixtures gave; ignored for a static or kinematic "
                                "body. A later fixture change or ResetMassData computes them again. While the world "
                                "steps (inside a contact listener) it throws InvalidOperationException."))
      .method<&resetMassData>(
          "ResetMassData",
          scripting::doc("Computes the mass properties again from the fixtures' densities and shapes."))
      .method<&worldCenter>("GetWorldCenter", scripting::doc("The centre of mass in world coordinates."))
      .method<&localCenter>("GetLocalCenter", scripting::doc("The centre of mass in body coordinates."))
      .method<&worldPoint>("GetWorldPoint", scripting::MemberOptions{"localPoint"}.doc(
                                                "The world coordinates of a point given in body coordinates."))
      .method<&worldVector>("GetWorldVector", scripting::MemberOptions{"localVector"}.doc(
                                                  "A vector given in body coordinates, turned into world coordinates."))
      .method<&localPoint>("GetLocalPoint", scripting::MemberOptions{"worldPoint"}.doc(
                                                "The body coordinates of a point given in world coordinates."))
      .method<&localVector>("GetLocalVector", scripting::MemberOptions{"worldVector"}.doc(
                                                  "A vector given in world coordinates, turned into body coordinates."))
      .method<&velocityAtWorldPoint>(
          "GetLinearVelocityFromWorldPoint",
          scripting::MemberOptions{"worldPoint"}.doc("The velocity (m/s) of the body at a world point."))
      .method<&bodyType>("GetBodyTypeNative", scripting::internalMember())
      .method<&setBodyType>("SetBodyTypeNative", scripting::MemberOptions{"type"}.asInternal())
      .method<&isAwake>("IsAwake", scripting::doc("Whether the body is awake."))
      .method<&setAwake>("SetAwake", scripting::MemberOptions{"flag"}.doc(
                                         "Wakes the body (true) or puts it to sleep (false), which stops it."))
      .method<&isBullet>(
          "IsBullet",
          scripting::doc("Whether the body is treated as a bullet (continuous collision against dynamic bodies)."))
      .method<&setBullet>(
          "SetBullet",
          scripting::MemberOptions{"flag"}.doc(
              "Treats the body as a bullet, so that a fast body does not pass through other dynamic bodies, or not."))
      .method<&isFixedRotation>("IsFixedRotation", scripting::doc("Whether the body's rotation is fixed."))
      .method<&setFixedRotation>("SetFixedRotation", scripting::MemberOptions{"flag"}.doc(
                                                         "Keeps the body from rotating (true) or lets it rotate."))
      .method<&isEnabled>("IsEnabled", scripting::doc("Whether the body takes part in the simulation."))
      .method<&setEnabled>(
          "SetEnabled",
          scripting::MemberOptions{"flag"}.doc(
              "Takes the body out of the simulation (false), with its fixtures and joints, or puts it back. While the "
              "world steps (inside a contact listener) it throws InvalidOperationException."))
      .method<&sleepingAllowed>("IsSleepingAllowed", scripting::doc("Whether the body may sleep."))
      .method<&setSleepingAllowed>(
          "SetSleepingAllowed",
          scripting::MemberOptions{"flag"}.doc("Lets the body sleep, or keeps it awake (false wakes it)."))
      .method<&gravityScale>("GetGravityScale", scripting::doc("How strongly gravity acts on the body (1 normal)."))
      .method<&setGravityScale>(
          "SetGravityScale",
          scripting::MemberOptions{"scale"}.doc("Sets how strongly gravity acts on the body (1 normal, 0 none)."))
      .method<&linearDamping>("GetLinearDamping", scripting::doc("The linear damping, which slows the body down."))
      .method<&setLinearDamping>("SetLinearDamping",
                                 scripting::MemberOptions{"linearDamping"}.doc("Sets the linear damping (0 none)."))
      .method<&angularDamping>("GetAngularDamping",
                               scripting::doc("The angular damping, which slows the rotation down."))
      .method<&setAngularDamping>("SetAngularDamping",
                                  scripting::MemberOptions{"angularDamping"}.doc("Sets the angular damping (0 none)."))
      .method<&bodyUserData>("GetUserData", scripting::doc("The number the game keeps with the body (0 unless set)."))
      .method<&setBodyUserData>("SetUserData",
                                scripting::MemberOptions{"data"}.doc("Keeps a number of the game's with the body."))
      .method<&bodyWorld>("GetWorld", scripting::doc("The world the body is in."))
      .method<&fixtures>("GetFixtures", scripting::doc("The body's fixtures, newest first."))
      .method<&bodyJoints>("GetJoints", scripting::doc("The joints attached to the body."))
      .method<&destroyFixture>(
          "DestroyFixture",
          scripting::MemberOptions{"fixture"}.doc(
              "Destroys the fixture; its script object becomes null and the mass is computed again. A null or "
              "destroyed fixture throws ArgumentNullException, one of another body ArgumentException. While the world "
              "steps (inside a contact listener) it throws InvalidOperationException."))
      .method<&createFixture>(
          "CreateFixtureNative",
          scripting::MemberOptions{"shapeType", "radius", "a", "b", "c", "d", "flag", "points", "normals", "friction",
                                   "restitution", "restitutionThreshold", "density", "isSensor", "filter", "userData"}
              .asInternal());

  // Friction and restitution set here reach new contacts, since the library mixes them when a
  // contact begins; a contact that already exists is changed through the Contact class.
  // RayCastNative stays internal because its -1 for a miss is a private agreement with the facade.
  table.bindClass<Fixture>("Box2D", "Fixture")
      .doc(
          "A shape attached to a body, with its density, friction, restitution and collision filter; made by "
          "Body.CreateFixture. Reads as null once destroyed.")
      .base<engine::Object>()
      .method<&fixtureBody>("GetBody", scripting::doc("The body the fixture belongs to."))
      .method<&shapeType>("GetShapeTypeNative", scripting::internalMember())
      .method<&shapeRadius>(
          "GetRadius",
          scripting::doc("The shape's radius (m): a circle's radius, the skin of a polygon, edge or chain."))
      .method<&isSensor>("IsSensor",
                         scripting::doc("Whether the fixture is a sensor: it reports contacts but does not collide."))
      .method<&setSensor>("SetSensor",
                          scripting::MemberOptions{"sensor"}.doc(
                              "Makes the fixture a sensor, which reports contacts without colliding, or a solid one."))
      .method<&density>("GetDensity", scripting::doc("The density (kg/m²)."))
      .method<&setDensity>("SetDensity",
                           scripting::MemberOptions{"density"}.doc(
                               "Sets the density (kg/m²); the body's mass changes only at ResetMassData."))
      .method<&friction>("GetFriction", scripting::doc("The friction coefficient."))
      .method<&setFriction>("SetFriction", scripting::MemberOptions{"friction"}.doc(
                                               "Sets the friction coefficient; existing contacts keep theirs."))
      .method<&restitution>("GetRestitution", scripting::doc("The restitution (bounciness, 0 to 1)."))
      .method<&setRestitution>("SetRestitution",
                               scripting::MemberOptions{"restitution"}.doc(
                                   "Sets the restitution (bounciness, 0 to 1); existing contacts keep theirs."))
      .method<&filterData>("GetFilterData", scripting::doc("The collision filter: category, mask and group."))
      .method<&setFilterData>("SetFilterData",
                              scripting::MemberOptions{"filter"}.doc(
                                  "Sets the collision filter; contacts are filtered again at the next step."))
      .method<&refilter>(
          "Refilter",
          scripting::doc(
              "Filters the fixture's contacts again at the next step, after a change that the filter depends on."))
      .method<&testPoint>("TestPoint",
                          scripting::MemberOptions{"p"}.doc(
                              "Whether the world point lies inside the shape (always false for edges and chains)."))
      .method<&aabb>("GetAABB", scripting::MemberOptions{"childIndex"}.doc(
                                    "The bounding box of the shape's child (0 for all but chains; a chain's child is "
                                    "one of its edges). An index out of range throws ArgumentOutOfRangeException."))
      .method<&fixtureRayCast>("RayCastNative", scripting::MemberOptions{"input", "childIndex"}.asInternal())
      .method<&fixtureUserData>("GetUserData",
                                scripting::doc("The number the game keeps with the fixture (0 unless set)."))
      .method<&setFixtureUserData>(
          "SetUserData", scripting::MemberOptions{"data"}.doc("Keeps a number of the game's with the fixture."));

  // These two need no world or body, so a script can prepare a polygon before anything exists to
  // attach it to. Their packed list is the form the facade unpacks, and its vertices and normals
  // later come back through CreateFixtureNative.
  table.bindStaticClass("Box2D", "PolygonShapeNative")
      .doc("The polygon computations behind PolygonShape.")
      .staticMethod<&polygonSet>(
          "Set", scripting::MemberOptions{"points"}.doc(
                     "The convex hull of 3 to 8 points as a polygon, packed as (count, 0), the centroid, the vertices, "
                     "then the normals. Fewer or more points throw ArgumentOutOfRangeException, points that span no "
                     "area ArgumentException. PolygonShape.Set calls it."))
      .staticMethod<&polygonBox>("SetAsBox",
                                 scripting::MemberOptions{"hx", "hy", "center", "angle"}.doc(
                                     "A box of half-width hx and half-height hy about a centre, turned by the angle "
                                     "(radians), packed as Set packs it. A size that is not positive throws "
                                     "ArgumentOutOfRangeException. PolygonShape.SetAsBox calls it."));

  // Holds what every kind can answer; the classes below name it as their base and add only their
  // own members. Reaction force and torque are about the last step, so they mean something after
  // Step and not before the first one.
  table.bindClass<Joint>("Box2D", "Joint")
      .doc(
          "A constraint between two bodies, made by World.CreateJoint; the kinds derive from it. Reads as null once "
          "destroyed, as it is with either of its bodies.")
      .base<engine::Object>()
      .method<&jointType>("GetJointTypeNative", scripting::internalMember())
      .method<&jointBodyA>("GetBodyA", scripting::doc("The first body."))
      .method<&jointBodyB>("GetBodyB", scripting::doc("The second body."))
      .method<&anchorA>("GetAnchorA", scripting::doc("The anchor point on the first body, in world coordinates."))
      .method<&anchorB>("GetAnchorB", scripting::doc("The anchor point on the second body, in world coordinates."))
      .method<&reactionForce>("GetReactionForce", scripting::MemberOptions{"inv_dt"}.doc(
                                                      "The force (N) the joint applied on the second body in the last "
                                                      "step, given the step's inverse time inv_dt (1/s)."))
      .method<&reactionTorque>("GetReactionTorque", scripting::MemberOptions{"inv_dt"}.doc(
                                                        "The torque (N·m) the joint applied on the second body in the "
                                                        "last step, given the step's inverse time inv_dt (1/s)."))
      .method<&jointEnabled>("IsEnabled", scripting::doc("Whether both bodies are enabled."))
      .method<&collideConnected>("GetCollideConnected",
                                 scripting::doc("Whether the two bodies may still collide with each other."))
      .method<&jointUserData>("GetUserData", scripting::doc("The number the game keeps with the joint (0 unless set)."))
      .method<&setJointUserData>("SetUserData",
                                 scripting::MemberOptions{"data"}.doc("Keeps a number of the game's with the joint."));
  // The limits and the motor are independent: each has its own switch, and setting a speed or a
  // limit does not turn it on. A motor also needs a maximum torque above 0 to move anything.
  table.bindClass<RevoluteJoint>("Box2D", "RevoluteJoint")
      .doc("A hinge: the bodies share an anchor point and turn about it, with optional angle limits and motor.")
      .base<Joint>()
      .method<&revoluteAngle>(
          "GetJointAngle",
          scripting::doc(
              "The current angle of the second body relative to the first, less the reference angle (radians)."))
      .method<&revoluteSpeed>("GetJointSpeed",
                              scripting::doc("The current angular speed between the bodies (radians per second)."))
      .method<&revoluteMotorEnabled>("IsMotorEnabled", scripting::doc("Whether the motor is on."))
      .method<&revoluteEnableMotor>("EnableMotor", scripting::MemberOptions{"flag"}.doc("Turns the motor on or off."))
      .method<&revoluteMotorSpeed>(
          "SetMotorSpeed",
          scripting::MemberOptions{"speed"}.doc("Sets the speed the motor drives towards (radians per second)."))
      .method<&revoluteMaxTorque>("SetMaxMotorTorque", scripting::MemberOptions{"torque"}.doc(
                                                           "Sets the largest torque the motor may apply (N·m)."))
      .method<&revoluteMotorTorque>(
          "GetMotorTorque",
          scripting::MemberOptions{"inv_dt"}.doc(
              "The torque (N·m) the motor applied in the last step, given the step's inverse time inv_dt (1/s)."))
      .method<&revoluteEnableLimit>("EnableLimit",
                                    scripting::MemberOptions{"flag"}.doc("Turns the angle limits on or off."))
      .method<&revoluteLimits>("SetLimits", scripting::MemberOptions{"lower", "upper"}.doc(
                                                "Sets the lower and upper angle limits (radians); a lower limit above "
                                                "the upper throws ArgumentException."));
  // Mirrors the revolute joint's members with metres and newtons in place of radians and newton
  // metres, so the same order of calls works for both.
  table.bindClass<PrismaticJoint>("Box2D", "PrismaticJoint")
      .doc(
          "A slider: the second body moves along an axis fixed in the first, without turning, with optional limits and "
          "motor.")
      .base<Joint>()
      .method<&prismaticTranslation>("GetJointTranslation",
                                     scripting::doc("The current translation along the axis (m)."))
      .method<&prismaticSpeed>("GetJointSpeed", scripting::doc("The current speed along the axis (m/s)."))
      .method<&prismaticEnableMotor>("EnableMotor", scripting::MemberOptions{"flag"}.doc("Turns the motor on or off."))
      .method<&prismaticMotorSpeed>(
          "SetMotorSpeed", scripting::MemberOptions{"speed"}.doc("Sets the speed the motor drives towards (m/s)."))
      .method<&prismaticMaxForce>(
          "SetMaxMotorForce", scripting::MemberOptions{"force"}.doc("Sets the largest force the motor may apply (N)."))
      .method<&prismaticEnableLimit>("EnableLimit",
                                     scripting::MemberOptions{"flag"}.doc("Turns the translation limits on or off."))
      .method<&prismaticLimits>("SetLimits", scripting::MemberOptions{"lower", "upper"}.doc(
                                                 "Sets the lower and upper translation limits (m); a lower limit above "
                                                 "the upper throws ArgumentException."));
  // SetLength is the one setter here that returns a value, because the library may have raised the
  // length asked for.
  table.bindClass<DistanceJoint>("Box2D", "DistanceJoint")
      .doc("Keeps two anchor points at a distance, rigidly or as a spring.")
      .base<Joint>()
      .method<&distanceLength>("GetLength", scripting::doc("The rest length (m)."))
      .method<&distanceSetLength>("SetLength", scripting::MemberOptions{"length"}.doc(
                                                   "Sets the rest length (m), at least 0.005; returns the length set."))
      .method<&distanceCurrent>("GetCurrentLength", scripting::doc("The current distance between the anchors (m)."));
  // While dragging, a script creates the joint when the finger goes down, calls SetTarget as it
  // moves and destroys the joint when it lifts.
  table.bindClass<MouseJoint>("Box2D", "MouseJoint")
      .doc("Pulls a point of a body towards a world target, as when dragging it with a finger.")
      .base<Joint>()
      .method<&mouseTarget>("SetTarget", scripting::MemberOptions{"target"}.doc(
                                             "Sets the world point the body is pulled towards; wakes the body."))
      .method<&mouseGetTarget>("GetTarget", scripting::doc("The world point the body is pulled towards."));
  // The motor speed is an angular one, for the wheel's rotation, while the translation is the
  // suspension's travel in metres; the two do not affect each other's units.
  table.bindClass<WheelJoint>("Box2D", "WheelJoint")
      .doc(
          "A wheel on a suspension: the second body turns freely and moves along an axis of the first on a spring, "
          "with an optional motor.")
      .base<Joint>()
      .method<&wheelEnableMotor>("EnableMotor", scripting::MemberOptions{"flag"}.doc("Turns the motor on or off."))
      .method<&wheelMotorSpeed>("SetMotorSpeed", scripting::MemberOptions{"speed"}.doc(
                                                     "Sets the speed the motor drives towards (radians per second)."))
      .method<&wheelTranslation>("GetJointTranslation", scripting::doc("The current translation along the axis (m)."));
  // Offers readings only: the ratio and the rope's total are settled when the joint is made, and a
  // different pulley takes a new joint.
  table.bindClass<PulleyJoint>("Box2D", "PulleyJoint")
      .doc("Hangs two bodies from two ground points by a rope: lengthA + ratio * lengthB stays constant.")
      .base<Joint>()
      .method<&pulleyLengthA>("GetCurrentLengthA", scripting::doc("The current length of the first side (m)."))
      .method<&pulleyLengthB>("GetCurrentLengthB", scripting::doc("The current length of the second side (m)."))
      .method<&pulleyRatio>("GetRatio", scripting::doc("The pulley ratio."));
  // The two coordinates may have different units, so for a revolute joint coupled with a prismatic
  // one the ratio carries a unit as well.
  table.bindClass<GearJoint>("Box2D", "GearJoint")
      .doc("Couples two revolute or prismatic joints: coordinate1 + ratio * coordinate2 stays constant.")
      .base<Joint>()
      .method<&gearRatio>("GetRatio", scripting::doc("The gear ratio."))
      .method<&gearSetRatio>("SetRatio", scripting::MemberOptions{"ratio"}.doc("Sets the gear ratio."));
  // Both bounds can be changed while the joint exists, so a script can vary the grip of a surface,
  // for instance as a body moves from carpet to ice.
  table.bindClass<FrictionJoint>("Box2D", "FrictionJoint")
      .doc("Top-down friction: resists the relative motion and rotation of the bodies, up to a force and a torque.")
      .base<Joint>()
      .method<&frictionMaxForce>("SetMaxForce",
                                 scripting::MemberOptions{"force"}.doc("Sets the largest friction force (N)."))
      .method<&frictionMaxTorque>("SetMaxTorque",
                                  scripting::MemberOptions{"torque"}.doc("Sets the largest friction torque (N·m)."));
  // The offsets can be moved from step to step to lead a body along a path; the maximum force and
  // torque decide how firmly it follows and how easily an obstacle stops it.
  table.bindClass<MotorJoint>("Box2D", "MotorJoint")
      .doc("Drives the second body towards a position and angle relative to the first, up to a force and a torque.")
      .base<Joint>()
      .method<&motorLinearOffset>("SetLinearOffset",
                                  scripting::MemberOptions{"linearOffset"}.doc(
                                      "Sets the target position of the second body in the first body's coordinates."))
      .method<&motorAngularOffset>("SetAngularOffset",
                                   scripting::MemberOptions{"angularOffset"}.doc(
                                       "Sets the target angle of the second body relative to the first (radians)."));
  // A rigid weld still gives a little under load, since the solver is iterative; one body with
  // several fixtures is the stiffer choice when the parts never separate.
  table.bindClass<WeldJoint>("Box2D", "WeldJoint")
      .doc("Glues two bodies together, rigidly or springily.")
      .base<Joint>()
      .method<&weldStiffness>("GetStiffness", scripting::doc("The angular stiffness (N·m); 0 makes the weld rigid."))
      .method<&weldSetStiffness>("SetStiffness", scripting::MemberOptions{"stiffness"}.doc(
                                                     "Sets the angular stiffness (N·m); 0 makes the weld rigid."));
}
