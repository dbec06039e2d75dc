/*
 * Wraps Box2D worlds, bodies, fixtures and joints in objects that can tell whether their native
 * side still exists. Each World owns its wrappers in maps keyed by native pointer, filled on
 * creation and emptied on destruction. A wrapper destroyed singly is marked dead and parked in
 * dead_ until the next step, so a pointer still held can be asked whether it is alive. Structural
 * changes first pass checkUnlocked, since Box2D forbids them during a step. Worlds, a service of
 * the player, owns the worlds and parks destroyed ones in the same way.
 */
#include "scripting/box2d/box2d_objects.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/player.h"

namespace scripting::box2d {
namespace {

// Removes an entry and hands its owner to the caller. The value is moved out before the erase,
// which would otherwise free the wrapper; a missing key gives an empty pointer, which callers test
// for.
template <class Map, class Key>
auto take(Map& map, Key key) {
  auto it = map.find(key);
  if (it == map.end()) return decltype(it->second){};
  auto owned = std::move(it->second);
  map.erase(it);
  return owned;
}

template <class J>
std::unique_ptr<Joint> jointWrapper() {
  return std::make_unique<J>();
}

// Picks the wrapper class from the definition's type. The wrapper comes back unconnected;
// createJoint fills in its world and native joint.
std::unique_ptr<Joint> wrapperFor(b2JointType type) {
  switch (type) {
    case e_distanceJoint:
      return jointWrapper<DistanceJoint>();
    case e_frictionJoint:
      return jointWrapper<FrictionJoint>();
    case e_gearJoint:
      return jointWrapper<GearJoint>();
    case e_motorJoint:
      return jointWrapper<MotorJoint>();
    case e_mouseJoint:
      return jointWrapper<MouseJoint>();
    case e_prismaticJoint:
      return jointWrapper<PrismaticJoint>();
    case e_pulleyJoint:
      return jointWrapper<PulleyJoint>();
    case e_revoluteJoint:
      return jointWrapper<RevoluteJoint>();
    case e_weldJoint:
      return jointWrapper<WeldJoint>();
    case e_wheelJoint:
      return jointWrapper<WheelJoint>();
    default:
      break;
  }
  throw engine::ArgumentException("Unknown joint type.");
}

}  // namespace

void Fixture::destroyNow() {
  if (alive()) body_->destroyFixture(this);
}

Fixture* Body::createFixture(const b2FixtureDef& def) {
  // Checked before any argument, so a call made during a step fails with the lock message whatever
  // was passed.
  world_->checkUnlocked();
  if (!def.shape) throw engine::ArgumentNullException(engine::ParamName("shape"));
  b2Fixture* made = body_->CreateFixture(&def);
  auto wrapper = std::unique_ptr<Fixture>(new Fixture(this, made));
  Fixture* raw = wrapper.get();
  world_->fixtures_.emplace(made, std::move(wrapper));
  return raw;
}

void Body::destroyFixture(Fixture* fixture) {
  world_->checkUnlocked();
  if (!fixture || !fixture->alive()) throw engine::ArgumentNullException(engine::ParamName("fixture"));
  if (fixture->body_ != this) throw engine::ArgumentException("The fixture belongs to another body.");
  // Read before the wrapper is retired. Destroying a single fixture does not trigger SayGoodbye,
  // so forget has to be called here.
  b2Fixture* native = fixture->fixture_;
  world_->forget(fixture);
  body_->DestroyFixture(native);
}

// Follows Box2D's own list, which puts new fixtures at the front, so the newest comes first. A
// native fixture without a wrapper is left out.
std::vector<Fixture*> Body::fixtures() const {
  std::vector<Fixture*> out;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    if (auto* w = world_->fixtureOf(f)) out.push_back(w);
  return out;
}

std::vector<Joint*> Body::joints() const {
  std::vector<Joint*> out;
  for (b2JointEdge* e = body_->GetJointList(); e; e = e->next)
    if (auto* w = world_->jointOf(e->joint)) out.push_back(w);
  return out;
}

void Body::destroyNow() {
  if (alive()) world_->destroyBody(this);
}

void Joint::destroyNow() {
  if (alive()) world_->destroyJoint(this);
}

// Box2D keeps raw pointers to this object as listener and filter, so a World must not move in
// memory; Worlds holds it through a unique_ptr for that reason as well.
World::World(const b2Vec2& gravity) : world_(std::make_unique<b2World>(gravity)) {
  world_->SetDestructionListener(this);
  world_->SetContactFilter(this);
}

// After destroyNow the native world is already gone, and destroyAll returns at once.
World::~World() {
  destroyAll();
  markDead();
}

World* World::create(const b2Vec2& gravity) {
  return engine::Player::current().service<Worlds>().add(std::make_unique<World>(gravity));
}

void World::checkUnlocked() const {
  if (!alive() || !world_) throw engine::MissingReferenceException("The physics world has been destroyed.");
  if (world_->IsLocked())
    throw engine::InvalidOperationException("The physics world is locked while it steps; change it after Step.");
}

Body* World::createBody(const b2BodyDef& def) {
  checkUnlocked();
  b2Body* made = world_->CreateBody(&def);
  auto wrapper = std::unique_ptr<Body>(new Body(this, made));
  Body* raw = wrapper.get();
  bodies_.emplace(made, std::move(wrapper));
  return raw;
}

void World::destroyBody(Body* body) {
  checkUnlocked();
  if (!body || !body->alive()) throw engine::ArgumentNullException(engine::ParamName("body"));
  if (body->world_ != this) throw engine::ArgumentException("The body belongs to another world.");
  // Kept in a local because it is still needed as the map key after the native body is freed. From
  // then on it is only compared, never dereferenced.
  b2Body* native = body->body_;
  // The library says goodbye to the body's joints and fixtures as it destroys them.
  world_->DestroyBody(native);
  body->die();
  if (auto owned = take(bodies_, native)) dead_.push_back(std::move(owned));
}

Joint* World::createJoint(const b2JointDef& def) {
  checkUnlocked();
  // Names the first missing body: with bodyA set and bodyB null it reports "bodyB", with both null
  // "bodyA".
  if (!def.bodyA || !def.bodyB) throw engine::ArgumentNullException(engine::ParamName(def.bodyA ? "bodyB" : "bodyA"));
  if (def.bodyA == def.bodyB) throw engine::ArgumentException("A joint needs two different bodies.");
  // Made before the native joint, so an unknown type throws while the world is still unchanged.
  auto wrapper = wrapperFor(def.type);
  b2Joint* made = world_->CreateJoint(&def);
  wrapper->world_ = this;
  wrapper->joint_ = made;
  Joint* raw = wrapper.get();
  joints_.emplace(made, std::move(wrapper));
  return raw;
}

void World::destroyJoint(Joint* joint) {
  checkUnlocked();
  if (!joint || !joint->alive()) throw engine::ArgumentNullException(engine::ParamName("joint"));
  if (joint->world_ != this) throw engine::ArgumentException("The joint belongs to another world.");
  b2Joint* native = joint->joint_;
  // Box2D reports only joints that go down with a body, so an explicit destroy must retire the
  // wrapper itself.
  forget(joint);
  world_->DestroyJoint(native);
}

void World::step(float dt, int velocityIterations, int positionIterations) {
  checkUnlocked();
  // Frees the wrappers retired since the last step. A pointer to a destroyed body, fixture or
  // joint must therefore not be used past this point.
  dead_.clear();
  world_->Step(dt, velocityIterations, positionIterations);
}

Body* World::bodyOf(const b2Body* body) const {
  auto it = bodies_.find(body);
  return it == bodies_.end() ? nullptr : it->second.get();
}

Fixture* World::fixtureOf(const b2Fixture* fixture) const {
  auto it = fixtures_.find(fixture);
  return it == fixtures_.end() ? nullptr : it->second.get();
}

Joint* World::jointOf(const b2Joint* joint) const {
  auto it = joints_.find(joint);
  return it == joints_.end() ? nullptr : it->second.get();
}

std::vector<Body*> World::bodies() const {
  std::vector<Body*> out;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (auto* w = bodyOf(b)) out.push_back(w);
  return out;
}

std::vector<Joint*> World::joints() const {
  std::vector<Joint*> out;
  for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext())
    if (auto* w = jointOf(j)) out.push_back(w);
  return out;
}

void World::setContactListener(std::shared_ptr<b2ContactListener> listener) {
  checkUnlocked();
  // The world stores only a raw pointer, so listener_ keeps the object alive. A null listener
  // switches the callbacks off.
  listener_ = std::move(listener);
  world_->SetContactListener(listener_.get());
}

void World::setContactFilter(Filter filter) {
  checkUnlocked();
  // Nothing is registered with Box2D here: the World has been its filter since construction, and
  // ShouldCollide reads filter_ on every call.
  filter_ = std::move(filter);
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // The library's own rule (groups, categories and masks) first, then the script's.
  if (!b2ContactFilter::ShouldCollide(a, b)) return false;
  if (!filter_) return true;
  Fixture* wa = fixtureOf(a);
  Fixture* wb = fixtureOf(b);
  try {
    // The script's filter can only narrow the library's rule, as a pair refused above never gets
    // here. If it throws, the error is logged and the pair collides as if no filter were set.
    return filter_(wa, wb);
  } catch (const std::exception& e) {
    // Thrown through the step it would leave the world locked and half updated.
    engine::Debug::LogException(e);
    return true;
  }
}

// Called by Box2D while DestroyBody runs, just before the joint is freed, so the map entry goes
// while its key is still valid.
void World::SayGoodbye(b2Joint* joint) {
  if (auto* w = jointOf(joint)) forget(w);
}

void World::SayGoodbye(b2Fixture* fixture) {
  if (auto* w = fixtureOf(fixture)) forget(w);
}

void World::forget(Fixture* fixture) {
  // The native pointer is read from the wrapper after die(), so die() must leave it in place.
  fixture->die();
  if (auto owned = take(fixtures_, static_cast<const b2Fixture*>(fixture->fixture_))) dead_.push_back(std::move(owned));
}

void World::forget(Joint* joint) {
  joint->die();
  if (auto owned = take(joints_, static_cast<const b2Joint*>(joint->joint_))) dead_.push_back(std::move(owned));
}

// Takes down everything at once. The wrappers are freed with their maps and not parked in dead_.
// The listeners are detached before the native world goes, and listener_ is released only
// afterwards, because the world held a raw pointer to it.
void World::destroyAll() {
  if (!world_) return;
  for (auto& [native, joint] : joints_) joint->die();
  for (auto& [native, fixture] : fixtures_) fixture->die();
  for (auto& [native, body] : bodies_) body->die();
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_.reset();
  joints_.clear();
  fixtures_.clear();
  bodies_.clear();
  dead_.clear();
  listener_.reset();
  filter_ = nullptr;
}

void World::destroyNow() {
  if (!alive()) return;
  // A callback can ask for this in the middle of a step, when freeing the native world would pull
  // it from under Box2D. The request is logged and dropped, not postponed.
  if (world_ && world_->IsLocked()) {
    engine::Debug::LogError("A physics world cannot be destroyed while it steps.");
    return;
  }
  destroyAll();
  markDead();
  // Comes last, since it hands this object over to the retired worlds. findService may return
  // null, in which case there is no list to leave.
  if (auto* worlds = engine::Player::current().findService<Worlds>()) worlds->remove(this);
}

Worlds::~Worlds() {
  // Newest first, as the player releases its parts.
  while (!worlds_.empty()) worlds_.pop_back();
}

World* Worlds::add(std::unique_ptr<World> world) {
  // Worlds destroyed earlier are freed here, when the next one is added, or with the service
  // itself.
  dead_.clear();
  worlds_.push_back(std::move(world));
  return worlds_.back().get();
}

// A destroyed world has left worlds_, so it is not found. The search is linear.
World* Worlds::find(const b2World* world) const {
  for (auto& w : worlds_)
    if (w->world_.get() == world) return w.get();
  return nullptr;
}

void Worlds::remove(World* world) {
  auto it = std::find_if(worlds_.begin(), worlds_.end(), [&](auto& w) { return w.get() == world; });
  if (it == worlds_.end()) return;
  // Not freed here: the world's own destroy is still running.
  auto owned = std::move(*it);
  worlds_.erase(it);
  dead_.push_back(std::move(owned));
}

}  // namespace scripting::box2d
