/*
 * Checks that a real-time runner steps a player until the player quits or the caller's predicate
 * returns false, and that run() returns the number of frames made.
 */
#include "engine/core/realtime_runner.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

class QuitAfter : public engine::Behaviour {
 public:
  int frames = 0;
  void Update() override {
    if (++frames == 5) engine::Player::current().quit();
  }
};

class Runner : public testing_support::EngineTest {};

TEST_F(Runner, FixedStepRunsUntilQuitOrUntilAsked) {
  auto* q = engine::GameObject::Create("q")->AddComponent<QuitAfter>();
  engine::RealtimeRunner runner(player(), {.framesPerSecond = 50.0f, .fixedStep = true});
  EXPECT_EQ(runner.run(), 5);
  EXPECT_EQ(q->frames, 5);
  EXPECT_NEAR(player().time(), 5 * 0.02f, 1e-5f);

  engine::Player other;
  engine::RealtimeRunner bounded(other, {.framesPerSecond = 1000.0f, .fixedStep = false});
  int asked = 0;
  // The predicate is asked before each frame: calls 1 to 3 return true and the fourth false, so
  // three frames run.
  EXPECT_EQ(bounded.run([&] { return ++asked <= 3; }), 3);
  EXPECT_EQ(other.frameCount(), 3);
}

}  // namespace
