// The skeleton wrappers driven by a C# test game (SkeletonScripts.dll) through the facade:
// sequences chained by completion callbacks, a timed freeze, slot swaps with the refusals
// scripts see, a runner added by the script and an animator played backwards.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/image/texture2d.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "module/framework/loger.h"
#include "module/shell/game_manager.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/runtime/domain.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_game_test.h"

namespace {

class SkeletonScriptTest : public testing_support::ScriptGameTest {
 protected:
  SkeletonScriptTest()
      : ScriptGameTest(SKELETON_SCRIPT_ASSEMBLY, "SkeletonScripts.dll", "SkeletonTests.SkeletonGame") {}
  void SetUp() override {
    ScriptGameTest::SetUp();
    Loger::isDebug = true;  // the missing-slot error goes through the gated log
  }
  void TearDown() override {
    ScriptGameTest::TearDown();
    Loger::isDebug = false;
  }

  engine::SkeletonGraphic* hero() {
    auto* graphic = engine::GameObject::Create("hero", true)->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonData(skeleton_testing::armData(), {});
    return graphic;
  }
  void seconds(float total) { steps(int(total / 0.25f + 0.5f), 0.25f); }
};

TEST_F(SkeletonScriptTest, ASequenceChainsItsCompletionsAndEndsFrozen) {
  auto* graphic = hero();
  script<void>("Sequence", graphic->gameObject());
  EXPECT_EQ(script<std::string>("Lines"), "playing True True");
  seconds(1.0f);
  EXPECT_EQ(script<std::string>("Lines"), "wave done");
  seconds(1.0f);
  EXPECT_EQ(script<std::string>("Lines"), "down done");
  seconds(1.25f);
  EXPECT_EQ(script<std::string>("Lines"), "");
  seconds(0.5f);
  EXPECT_EQ(script<std::string>("Lines"), "frozen True");
  EXPECT_TRUE(graphic->freeze);

  script<void>("PlayOnce", graphic->gameObject());
  graphic->freeze = false;
  graphic->timeScale = 1.0f;
  seconds(1.0f);
  EXPECT_EQ(script<std::string>("Lines"), "once done");
}

TEST_F(SkeletonScriptTest, SlotSwapsAndTheirRefusals) {
  auto* graphic = hero();
  auto* texture = engine::Texture2D::Create(2, 2);
  auto* sprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f);
  auto* sleeve = graphic->skeleton()->FindSlot("sleeve");
  const auto original = sleeve->attachment();
  EXPECT_EQ(script<std::string>("Swap", graphic->gameObject(), sprite), "swapped body refused 110");
  EXPECT_NE(sleeve->attachment(), original);
  EXPECT_TRUE(log().contains("没有Slot:tail"));
  // A new wrapper remembers nothing: its ClearSlots leaves the swap in place.
  script<void>("Restore", graphic->gameObject());
  EXPECT_NE(sleeve->attachment(), original);
  // Its own swap remembers the mesh now on the slot and puts it back.
  const auto swapped = sleeve->attachment();
  script<void>("ResetFirst", graphic->gameObject(), sprite);
  EXPECT_EQ(sleeve->attachment(), swapped);
}

TEST_F(SkeletonScriptTest, ARunnerAndAnAnimatorFromTheScript) {
  auto* graphic = hero();
  script<void>("Runner", graphic->gameObject());
  seconds(2.0f);
  auto entry = graphic->animationState()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animation().name, "down");
  EXPECT_TRUE(entry->loop);

  auto* box = engine::GameObject::Create("box");
  box->AddComponent<engine::Animator>()->SetController(nlohmann::ordered_json::parse(R"({"states": [
    {"name": "grow", "clip": {"length": 2, "curves": [
      {"path": "", "property": "localScale.x", "curve": {"keys": [[0, 1, 1, 1], [2, 3, 1, 1]]}}]}}]})"));
  script<void>("Animate", box);
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, 2.5f);  // 1 - 0.25 of the way
  seconds(0.5f);
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, 2.0f);
}

}  // namespace
