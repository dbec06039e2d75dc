// The fixed-update pass: how many fixed steps each frame runs, where in the frame they run,
// and the settings' bounds.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

class FixedStep : public testing_support::EngineTest {};

struct StepCase {
  const char* name;
  float fixed;
  int maxSteps;
  float timeScale;
  std::vector<float> frames;
  std::vector<int> stepsPerFrame;
};

// In the long-frame case, 0.05 runs two steps of 0.02 and keeps 0.01, which the next 0.01 frame
// tops up to a third step. In the bounded case, 0.5 would be 25 steps, but 3 run and the backlog
// is dropped. Were it kept, the next 0.02 frame would again run 3 steps instead of 1.
TEST_F(FixedStep, StepsPerFrameFollowTheAccumulatedGameTime) {
  const std::vector<StepCase> cases = {
      {"equal", 0.02f, 8, 1.0f, {0.02f, 0.02f, 0.02f}, {1, 1, 1}},
      {"half frames carry over", 0.02f, 8, 1.0f, {0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 0, 1}},
      {"long frame", 0.02f, 8, 1.0f, {0.05f, 0.01f}, {2, 1}},
      {"bounded, excess dropped", 0.02f, 3, 1.0f, {0.5f, 0.02f, 0.01f}, {3, 1, 0}},
      {"time scale", 0.02f, 8, 0.5f, {0.02f, 0.02f, 0.04f}, {0, 1, 1}},
      {"paused time", 0.02f, 8, 0.0f, {0.02f, 0.02f}, {0, 0}},
  };
  for (const auto& c : cases) {
    // A new player for each case keeps leftover time from one case out of the next.
    engine::Player player;
    player.setFixedDeltaTime(c.fixed);
    player.setMaximumFixedSteps(c.maxSteps);
    player.setTimeScale(c.timeScale);
    int steps = 0;
    float seen = 0.0f;
    player.addFixedStep([&](float dt) {
      ++steps;
      seen = dt;
      EXPECT_TRUE(player.inFixedStep());
    });
    std::vector<int> counts;
    for (float frame : c.frames) {
      steps = 0;
      player.step(frame);
      counts.push_back(steps);
    }
    EXPECT_EQ(counts, c.stepsPerFrame) << c.name;
    // The paused case runs no step, so seen stays 0 and there is no step length to compare.
    if (seen != 0.0f) {
      EXPECT_EQ(seen, c.fixed) << c.name;
    }
    EXPECT_FALSE(player.inFixedStep());
  }
}

class Order : public engine::Behaviour {
 public:
  explicit Order(std::vector<std::string>* log) : log_(log) {}
  void Start() override { log_->push_back("Start"); }
  void Update() override { log_->push_back("Update"); }

 private:
  // Borrowed from the test body, which owns the vector.
  std::vector<std::string>* log_;
};

TEST_F(FixedStep, RunsAfterStartAndBeforeUpdateAndSurvivesAFailingHandler) {
  std::vector<std::string> order;
  engine::GameObject::Create()->AddComponent<Order>(&order);
  player().setFixedDeltaTime(0.01f);
  // Registered ahead of the recording handler, so a "Fixed" entry proves that the exception did
  // not end the pass. A 0.02 frame holds two 0.01 steps, hence two errors.
  player().addFixedStep([&](float) { throw engine::InvalidOperationException("handler failed"); });
  auto id = player().addFixedStep([&](float) { order.push_back("Fixed"); });
  step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"Start", "Fixed", "Fixed", "Update"}));
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), 2u);
  player().removeFixedStep(id);
  order.clear();
  step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"Update"}));
}

TEST_F(FixedStep, RefusesSettingsThatCouldNeverStep) {
  // NaN is listed apart because it compares false with everything, so a plain "not above zero"
  // comparison would let it through.
  for (float bad : {0.0f, -0.02f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    EXPECT_THROW(player().setFixedDeltaTime(bad), engine::ArgumentException) << bad;
  EXPECT_THROW(player().setMaximumFixedSteps(0), engine::ArgumentException);
  // The refused calls must leave the earlier settings, 0.02 and 8, in force.
  EXPECT_EQ(player().fixedDeltaTime(), 0.02f);
  EXPECT_EQ(player().maximumFixedSteps(), 8);
  EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
