#pragma once
// A fresh engine player per test, frames stepped with chosen frame times, and the engine
// log captured.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "tests/support/log_capture.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : player_(std::make_unique<engine::Player>()) {}

  // The player ends before the test's own members, which its objects' OnDestroy may use.
  void TearDown() override { player_.reset(); }

  engine::Player& player() { return *player_; }
  LogCapture& log() { return log_; }

  void step(float deltaTime = 1.0f / 60.0f) { player_->step(deltaTime); }
  void steps(int count, float deltaTime = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) player_->step(deltaTime);
  }
  // Ends the player early (to test what its tear-down does); safe to call once.
  void shutDown() { player_.reset(); }

 private:
  LogCapture log_;
  std::unique_ptr<engine::Player> player_;
};

}  // namespace testing_support
