#pragma once
// A player with the frame scheduler on its own object, frames stepped with chosen frame
// times, the engine log captured, and helpers that work out a tween clock's progress the
// way the clock adds it up (single precision, frame time after frame time).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/shell/game_manager.h"
#include "tests/support/engine_fixture.h"

namespace tween_testing {

class TweenTest : public testing_support::EngineTest {
 public:
  TweenTest() {
    kyFramework::ky_update::TotalTime = 0.0f;
    kyFramework::ky_update::TimeScale = 1.0f;
    Loger::isDebug = true;
    Manager::GameManager::TEST = false;
    engine::GameObject::Create("scheduler")->AddComponent<kyFramework::ky_update>();
    step(0.0f);  // the scheduler starts
  }
  ~TweenTest() override {
    Manager::GameManager::TEST = true;
    Loger::isDebug = false;
  }

  engine::Transform* object(const std::string& name, bool rect = false) {
    return engine::GameObject::Create(name, rect)->transform();
  }

  // A frame of no time: the scheduler merges the tweeners of keys new in its table, which
  // it advances from the next frame on.
  void merge() { step(0.0f); }

  int warnings(const std::string& fragment) {
    int n = 0;
    for (const std::string& m : log().messages(engine::LogType::Warning))
      if (m.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

// The progress after each of `frames` advances of dt on a one-shot clock of `duration`,
// computed as the clock computes it.
inline std::vector<float> onceProgress(float dt, float duration, int frames) {
  std::vector<float> out;
  float time = 0.0f;
  for (int i = 0; i < frames; ++i) {
    time += dt;
    out.push_back(std::min(time / duration, 1.0f));
  }
  return out;
}

}  // namespace tween_testing
