// The tween engine driven by a C# test game (TweenScripts.dll) through the facade: property
// tweens, ready-made animations and path tweens in sequence, with their finish callbacks in
// order, the timing object handed back as the same object, and the refusals scripts see.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "module/framework/loger.h"
#include "module/shell/game_manager.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/runtime/domain.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_game_test.h"

namespace {

class TweenScriptTest : public testing_support::ScriptGameTest {
 protected:
  TweenScriptTest() : ScriptGameTest(TWEEN_SCRIPT_ASSEMBLY, "TweenScripts.dll", "TweenTests.TweenGame") {}
};

TEST_F(TweenScriptTest, AGameOfAnimationsInSequenceFinishesEachInTurn) {
  engine::Transform* a = engine::GameObject::Create("a")->transform();
  engine::Transform* b = engine::GameObject::Create("b")->transform();
  script<void>("Play", a, b);
  EXPECT_EQ(lines(), "started (1.0, 0.0, 0.0)");
  // 0.25 s frames: the slide (0.5 s, from the frame after its key is merged), the rise
  // (0.5 s), the path (0.5 s, two points extended to four), the scale (0.25 s) and the
  // arc (0.5 s) each end in a frame of their own and start the next.
  steps(16, 0.25f);
  EXPECT_EQ(lines(), "started (1.0, 0.0, 0.0)|slide 4|rise 2|path 2 points 4 steps 2|scale 2 3|arc 0 1");
  EXPECT_NEAR(a->localPosition().y, 1.0f, 1e-5f);
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

TEST_F(TweenScriptTest, ALoopRunsUntilStopAndNeverFinishes) {
  engine::Transform* a = engine::GameObject::Create("a")->transform();
  EXPECT_EQ(script<std::string>("Spin", a), "no logic");
  steps(7, 0.25f);  // merged, then 1.5 s: half way round the second lap
  EXPECT_NEAR(a->localEulerAngles().z, 40.0f, 1e-3f);
  script<void>("StopSpin");
  steps(4, 0.25f);
  EXPECT_NEAR(a->localEulerAngles().z, 40.0f, 1e-3f);
  EXPECT_EQ(lines(), "");
}

TEST_F(TweenScriptTest, ScriptsSeeTheRefusalsOfTweensThatCannotPlay) {
  engine::Transform* a = engine::GameObject::Create("a")->transform();
  EXPECT_EQ(script<std::string>("Refusals", a), "_Glow 1 null name refused");
  int noLogic = 0;
  for (const auto& m : log().messages(engine::LogType::Warning))
    if (m.find("play has no logic data! type =  kyFramework.ky_tweenData") != std::string::npos) ++noLogic;
  EXPECT_EQ(noLogic, 2);
}

}  // namespace
