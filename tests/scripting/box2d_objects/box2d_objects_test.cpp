// The engine objects that stand for Box2D's world, bodies, fixtures and joints, without a
// script runtime: what destroying each takes with it, that a destroyed object reads as dead,
// and what a locked world refuses.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "engine/core/exception.h"
#include "engine/core/ref.h"
#include "scripting/box2d/box2d_objects.h"
#include "tests/support/engine_fixture.h"

namespace {

using scripting::box2d::Body;
using scripting::box2d::Fixture;
using scripting::box2d::Joint;
using scripting::box2d::World;

class Box2DObjects : public testing_support::EngineTest {
 protected:
  // The wrapper comes from World::createBody and the fixture from Body::createFixture, so each
  // body built here has exactly one fixture. Tests rely on that when they read fixtures().at(0).
  Body* box(World& world, b2BodyType type, float x, float y) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    Body* body = world.createBody(def);
    b2PolygonShape shape;
    // SetAsBox takes half extents, so each box is 1 by 1.
    shape.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1.0f;
    body->createFixture(fd);
    return body;
  }
  Joint* hinge(World& world, Body* a, Body* b) {
    b2RevoluteJointDef def;
    // The anchor is a's position in world coordinates. Box2D's own bodies go into the definition,
    // while createJoint hands back the wrapper.
    def.Initialize(&a->body(), &b->body(), a->body().GetPosition());
    return world.createJoint(def);
  }
};

TEST_F(Box2DObjects, DestroyingABodyTakesItsFixturesAndTheJointsOnBothSides) {
  World* world = World::create(b2Vec2(0.0f, -10.0f));
  Body* a = box(*world, b2_staticBody, 0, 0);
  Body* b = box(*world, b2_dynamicBody, 2, 0);
  Body* c = box(*world, b2_dynamicBody, 4, 0);
  // Refs are taken before anything is destroyed, because a raw pointer could not tell afterwards
  // whether its object is dead.
  engine::Ref<Joint> ab(hinge(*world, a, b));
  engine::Ref<Joint> bc(hinge(*world, b, c));
  engine::Ref<Joint> ac(hinge(*world, a, c));
  engine::Ref<Fixture> bFixture(b->fixtures().at(0));
  engine::Ref<Body> bRef(b);
  // Only ab and bc touch b; ac must not appear in its list.
  ASSERT_EQ(b->joints().size(), 2u);
  world->destroyBody(b);
  EXPECT_FALSE(bRef.alive());
  EXPECT_FALSE(bFixture.alive());
  EXPECT_FALSE(ab.alive());
  EXPECT_FALSE(bc.alive());
  EXPECT_TRUE(ac.alive());  // between the other two
  // This count comes from Box2D itself, so the native joints must be gone too and not just their
  // wrappers: 3 made, 2 ended with b, 1 left.
  EXPECT_EQ(world->world().GetJointCount(), 1);
  EXPECT_EQ(world->bodies().size(), 2u);
  // a held ab and ac. The dead joint must also leave the list of the body that survives.
  EXPECT_EQ(a->joints(), std::vector<Joint*>{ac.get()});
  // A joint destroyed on its own; a fixture destroyed on its own.
  world->destroyJoint(ac.get());
  EXPECT_FALSE(ac.alive());
  engine::Ref<Fixture> cFixture(c->fixtures().at(0));
  c->destroyFixture(cFixture.get());
  EXPECT_FALSE(cFixture.alive());
  EXPECT_TRUE(c->fixtures().empty());
  world->step(1.0f / 60.0f, 8, 3);  // the dead wrappers are freed here
  EXPECT_THROW(world->destroyBody(nullptr), engine::ArgumentNullException);
}

TEST_F(Box2DObjects, AWorldEndsWithEverythingInIt) {
  World* world = World::create(b2Vec2(0.0f, -10.0f));
  engine::Ref<World> worldRef(world);
  engine::Ref<Body> body(box(*world, b2_dynamicBody, 0, 0));
  engine::Ref<Fixture> fixture(body->fixtures().at(0));
  engine::Object::Destroy(world);
  step();
  EXPECT_FALSE(worldRef.alive());
  EXPECT_FALSE(body.alive());
  EXPECT_FALSE(fixture.alive());
  // Another world lives on until the player ends.
  engine::Ref<Body> other(box(*World::create(b2Vec2(0.0f, 0.0f)), b2_dynamicBody, 0, 0));
  // Nothing destroyed this world by hand, so the end of the player has to take it and its body.
  shutDown();
  EXPECT_FALSE(other.alive());
}

TEST_F(Box2DObjects, ALockedWorldRefusesChangesFromItsListener) {
  struct Listener : b2ContactListener {
    World* world = nullptr;
    int refused = 0;
    // Box2D calls this from inside Step, while the world is locked. The refusal is caught here so
    // that it doesn't unwind through the solver.
    void BeginContact(b2Contact*) override {
      try {
        b2BodyDef def;
        world->createBody(def);
      } catch (const engine::InvalidOperationException&) {
        ++refused;
      }
    }
  };
  World* world = World::create(b2Vec2(0.0f, -10.0f));
  auto listener = std::make_shared<Listener>();
  listener->world = world;
  world->setContactListener(listener);
  box(*world, b2_staticBody, 0, 0);
  // Centres 0.9 apart with half heights of 0.5 overlap by 0.1, so contact begins in the very first
  // step.
  box(*world, b2_dynamicBody, 0, 0.9f);
  world->step(1.0f / 60.0f, 8, 3);
  // One touching pair gives one BeginContact and so one refusal. The body count of 2 below shows
  // that the refused call left nothing behind.
  EXPECT_EQ(listener->refused, 1);
  EXPECT_EQ(world->bodies().size(), 2u);
}

}  // namespace
