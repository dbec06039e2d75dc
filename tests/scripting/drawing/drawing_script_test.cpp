// The drawing boards driven by a C# test game (DrawingScripts.dll) through the facade: a
// stroke drawn on one board, sent as its list of centres to a second board that replays it,
// and both stepped through undo and redo by the indices the first returns; and the finger
// canvas with its history classes as scripts reach them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/image/sprite_renderer.h"
#include "engine/ui/image.h"
#include "module/shell/game_manager.h"
#include "module/ui/draw/drawable.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/runtime/domain.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_game_test.h"

namespace {

class DrawingScriptTest : public testing_support::ScriptGameTest {
 protected:
  DrawingScriptTest() : ScriptGameTest(DRAWING_SCRIPT_ASSEMBLY, "DrawingScripts.dll", "DrawingTests.DrawingGame") {}
  static Drawable* board(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<Drawable>() : nullptr;
  }
};

TEST_F(DrawingScriptTest, AStrokeSentToASecondBoardFollowsItThroughUndoAndRedo) {
  script<void>("Play", 48);
  // The stroke runs along row 24 from column 14 to 28; the repeated end counts once.
  EXPECT_EQ(lines(), "stroke 15 points in 33 ms|A stored 2 U-|B stored 2 same True");
  EXPECT_EQ(script<std::string>("SentPoints", 3), "14,24 15,24 16,24");
  Drawable* a = board("boardA");
  Drawable* b = board("boardB");
  ASSERT_TRUE(a && b);
  const auto painted = a->texture()->GetPixels32();
  EXPECT_EQ(a->texture()->GetPixel32(28, 25), engine::Color32(204, 26, 26, 255));
  EXPECT_EQ(a->texture()->GetPixel32(14, 27), engine::Color32(255, 255, 255, 255));

  script<void>("Undo");
  EXPECT_EQ(b->texture()->GetPixels32(), b->undoPixels().at(1));
  EXPECT_EQ(b->texture()->GetPixel32(20, 24), engine::Color32(255, 255, 255, 255));
  script<void>("Redo");
  EXPECT_EQ(b->texture()->GetPixels32(), painted);
  script<void>("Undo");
  EXPECT_EQ(lines(),
            "stroke 15 points in 33 ms|A stored 2 U-|B stored 2 same True|undo 1 -R same True|"
            "redo 2 U- same True|undo 1 -R same True");
  EXPECT_EQ(script<int>("FlagReports"), 4);
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

TEST_F(DrawingScriptTest, ScriptsPaintAFingerCanvasAndReadItsHistory) {
  auto* go = engine::GameObject::Create("canvas", true);
  auto* image = go->AddComponent<engine::Image>();
  EXPECT_EQ(script<std::string>("Finger", image),
            "pen 2|old 1 new 10 columns 2|visited 55|steps 1 top has 2|missing True True|record 2|"
            "after undo 0 1 1|disc 9 cached 1 d 5 rect 0|point 3,7");
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

}  // namespace
