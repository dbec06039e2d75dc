#pragma once
// Box2D's world, bodies, fixtures and joints as the engine objects that scripts hold: one
// script object per library object, which reads as absent (== null) once the library object
// is destroyed. A world owns its bodies and joints, a body its fixtures; destroying a body
// destroys its fixtures and the joints on both of its sides (the library says goodbye to
// each, and their script objects become absent). Worlds belong to the player and end with
// it, or when destroyed.

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/player_service.h"

class Adapt_IContactListener;
class MyAdaptor;

namespace scripting::box2d {

class Body;
class Fixture;
class Joint;
class World;

class Fixture : public engine::Object {
 public:
  b2Fixture& fixture() const { return *fixture_; }
  Body* body() const { return body_; }

 protected:
  void destroyNow() override;

 private:
  friend class Body;
  friend class World;
  Fixture(Body* body, b2Fixture* fixture) : body_(body), fixture_(fixture) {}
  void die() { markDead(); }
  Body* body_;
  b2Fixture* fixture_;
};

class Body : public engine::Object {
 public:
  b2Body& body() const { return *body_; }
  World* world() const { return world_; }
  Fixture* createFixture(const b2FixtureDef& def);
  void destroyFixture(Fixture* fixture);
  // The body's fixtures, newest first as the library lists them.
  std::vector<Fixture*> fixtures() const;
  std::vector<Joint*> joints() const;

 protected:
  void destroyNow() override;

 private:
  friend class World;
  Body(World* world, b2Body* body) : world_(world), body_(body) {}
  void die() { markDead(); }
  World* world_;
  b2Body* body_;
};

class Joint : public engine::Object {
 public:
  b2Joint& joint() const { return *joint_; }
  template <class J>
  J& as() const {
    return static_cast<J&>(*joint_);
  }
  World* world() const { return world_; }

 protected:
  void destroyNow() override;

 private:
  friend class World;
  void die() { markDead(); }
  World* world_ = nullptr;
  b2Joint* joint_ = nullptr;
};

// One bound class per kind of joint, so that each script class has its own members.
class DistanceJoint : public Joint {};
class FrictionJoint : public Joint {};
class GearJoint : public Joint {};
class MotorJoint : public Joint {};
class MouseJoint : public Joint {};
class PrismaticJoint : public Joint {};
class PulleyJoint : public Joint {};
class RevoluteJoint : public Joint {};
class WeldJoint : public Joint {};
class WheelJoint : public Joint {};

class World : public engine::Object, private b2DestructionListener, private b2ContactFilter {
 public:
  explicit World(const b2Vec2& gravity);
  ~World() override;
  // A new world, owned by the current player.
  static World* create(const b2Vec2& gravity);

  b2World& world() const { return *world_; }
  // Throws InvalidOperationException while the world is stepping (inside a listener).
  void checkUnlocked() const;

  Body* createBody(const b2BodyDef& def);
  void destroyBody(Body* body);
  Joint* createJoint(const b2JointDef& def);
  void destroyJoint(Joint* joint);
  void step(float dt, int velocityIterations, int positionIterations);

  // The script objects behind the library's; null for one this world did not make.
  Body* bodyOf(const b2Body* body) const;
  Fixture* fixtureOf(const b2Fixture* fixture) const;
  Joint* jointOf(const b2Joint* joint) const;
  std::vector<Body*> bodies() const;
  std::vector<Joint*> joints() const;

  // The script listener and filter (null removes them); they live as long as the world.
  void setContactListener(std::shared_ptr<b2ContactListener> listener);
  using Filter = std::function<bool(Fixture*, Fixture*)>;
  void setContactFilter(Filter filter);

 protected:
  void destroyNow() override;

 private:
  friend class Body;
  friend class Worlds;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void forget(Fixture* fixture);
  void forget(Joint* joint);
  void destroyAll();

  std::unique_ptr<b2World> world_;
  // Lookup only; lists come from the library's own (ordered) lists.
  std::unordered_map<const b2Body*, std::unique_ptr<Body>> bodies_;
  std::unordered_map<const b2Fixture*, std::unique_ptr<Fixture>> fixtures_;
  std::unordered_map<const b2Joint*, std::unique_ptr<Joint>> joints_;
  // Destroyed wrappers, freed at the next step: a call that destroyed one may still be on the stack.
  std::vector<std::unique_ptr<engine::Object>> dead_;
  std::shared_ptr<b2ContactListener> listener_;
  Filter filter_;
};

// The worlds of a player.
class Worlds : public engine::PlayerService {
 public:
  explicit Worlds(engine::Player&) {}
  ~Worlds() override;
  World* add(std::unique_ptr<World> world);
  void remove(World* world);
  // The world made around a library world; null for one made elsewhere.
  World* find(const b2World* world) const;

 private:
  std::vector<std::unique_ptr<World>> worlds_;
  std::vector<std::unique_ptr<World>> dead_;  // destroyed ones, freed at the next add or at the end
};

}  // namespace scripting::box2d
