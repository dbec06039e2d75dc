// Collision2DListener and CollisionListener forward each notification to the callback set for
// it, with a record of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody2d.h"
#include "module/ui/collision_listeners.h"
#include "tests/support/engine_fixture.h"

namespace {

class CollisionListeners : public testing_support::EngineTest {
 protected:
  // The tests expect particular notifications after each step(), so the physics step is fixed
  // before any object exists.
  CollisionListeners() { player().setFixedDeltaTime(1.0f / 60.0f); }
};

TEST_F(CollisionListeners, EachNotificationReachesItsCallback) {
  std::vector<std::string> heard;
  // Holds the record after the callback has returned, for the checks at the end.
  std::shared_ptr<engine::Collision2D> kept;
  auto* ground = engine::GameObject::Create("Ground");
  // One unit high and centred on the origin, the box has its top at y 0.5, half a unit below the
  // centre of the ball.
  ground->AddComponent<engine::BoxCollider2D>()->size = {10.0f, 1.0f};
  auto* ball = engine::GameObject::Create("Ball");
  ball->transform()->setPosition({0.0f, 1.0f, 0.0f});  // resting on the ground
  ball->AddComponent<engine::CircleCollider2D>();
  ball->AddComponent<engine::Rigidbody2D>();
  auto* listener = ball->AddComponent<Collision2DListener>();
  listener->OnCollisionEvent = [&](std::shared_ptr<engine::Collision2D> c) {
    heard.push_back("enter " + c->gameObject()->name());
    kept = c;
  };
  listener->OnCollisionExitEvent = [&](std::shared_ptr<engine::Collision2D> c) {
    heard.push_back("exit " + c->gameObject()->name());
  };
  // Stay is left unset: nothing is called for it.
  auto* zone = engine::GameObject::Create("Zone");
  // A box one unit high spans y 0.55 to 1.55 here: it overlaps the ball but stays clear of the
  // ground's top at 0.5.
  zone->transform()->setPosition({0.0f, 1.05f, 0.0f});
  auto* zoneBox = zone->AddComponent<engine::BoxCollider2D>();
  zoneBox->isTrigger = true;
  auto* zoneListener = zone->AddComponent<Collision2DListener>();
  zoneListener->OnTriggerEvent = [&](engine::Collider2D* other) { heard.push_back("trigger " + other->name()); };
  zoneListener->OnTriggerStayEvent = [&](engine::Collider2D*) { heard.push_back("trigger stay"); };
  zoneListener->OnTriggerExitEvent = [&](engine::Collider2D* other) {
    // The other collider is null when it was destroyed instead of moving out, so it must be
    // checked before its name is read.
    heard.push_back(std::string("trigger exit ") + (other ? other->name() : "(gone)"));
  };
  step();
  // Both notifications come from the same step and their order is not part of the test.
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Ground", "trigger Ball"}));
  heard.clear();
  step();
  // The ball still rests on the ground, but with no stay callback set on its listener only the
  // zone is heard.
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger stay"}));
  engine::Object::Destroy(ball);
  step();
  // Drops what the step that removes the ball produced. The zone reports the exit in the following
  // step; the ball's own listener went with it, so no "exit Ground" is expected.
  heard.clear();
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger exit (gone)"}));
  // The record handed over is the callback's own: it outlives the notification.
  ASSERT_NE(kept, nullptr);
  // The ball is gone by now, yet the record still names the ground and keeps its one contact.
  EXPECT_EQ(kept->gameObject(), ground);
  EXPECT_EQ(kept->contactCount(), 1);
}

TEST_F(CollisionListeners, The3DListenerForwardsCollisionsAndTriggers) {
  std::vector<std::string> heard;
  auto* ground = engine::GameObject::Create("Floor");
  ground->AddComponent<engine::BoxCollider>()->size = {10.0f, 1.0f, 10.0f};
  auto* ball = engine::GameObject::Create("Sphere");
  ball->transform()->setPosition({0.0f, 1.0f, 0.0f});
  ball->AddComponent<engine::SphereCollider>();
  ball->AddComponent<engine::Rigidbody>();
  auto* listener = ball->AddComponent<CollisionListener>();
  listener->OnCollisionEvent = [&](std::shared_ptr<engine::Collision> c) {
    heard.push_back("enter " + c->gameObject()->name());
  };
  listener->OnCollisionStayEvent = [&](std::shared_ptr<engine::Collision>) { heard.push_back("stay"); };
  listener->OnTriggerEvent = [&](engine::Collider* other) { heard.push_back("trigger " + other->name()); };
  auto* zone = engine::GameObject::Create("Zone");
  zone->transform()->setPosition({0.0f, 1.0f, 0.0f});
  // The zone has no listener of its own; the ball's listener hears about the overlap and names the
  // zone.
  zone->AddComponent<engine::SphereCollider>()->isTrigger = true;
  steps(3);
  // Stops the test before begin() + 2 and heard[2] could reach past the end.
  ASSERT_GE(heard.size(), 3u);
  // Only the first two entries are sorted, since the enter and the trigger may come in either
  // order; the third must be the stay of a later step.
  std::vector<std::string> first(heard.begin(), heard.begin() + 2);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::string>{"enter Floor", "trigger Zone"}));
  EXPECT_EQ(heard[2], "stay");
}

}  // namespace
