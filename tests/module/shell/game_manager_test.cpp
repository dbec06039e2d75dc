// The game manager's own values: the server chooser and the memory report's text.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/object_tree.h"
#include "engine/platform/player_prefs.h"
#include "module/shell/game_manager.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Checks what GameManager works out from its static TEST switch, the stored preferences and the
// memory figures handed to it, and how long a CheckTest object lives under that switch. TEST and
// the preferences are shared state, so the cases set them anew before each question.
TEST_F(ShellTest, CurServerFollowsTheSelectedServerInTestBuildsOnly) {
  struct Case {
    bool test;
    const char* selected;  // null: no preference
    const char* server;
  };
  // In test mode only two of the stored names lead away from "main"; a missing or unknown one,
  // such as "test", falls back to it. With test mode off the stored name is ignored.
  const Case cases[] = {
      {true, nullptr, "main"}, {true, "正式服", "main"}, {true, "测试服", "test"},
      {true, "开发服", "dev"}, {true, "test", "main"},   {false, "测试服", "main"},
  };
  for (const auto& c : cases) {
    Manager::GameManager::TEST = c.test;
    // A name from the round before would still be stored, so the null case has to delete the key.
    if (c.selected)
      engine::PlayerPrefs::SetString("SelectIPName", c.selected);
    else
      engine::PlayerPrefs::DeleteKey("SelectIPName");
    EXPECT_EQ(Manager::GameManager::CurServer(), c.server) << c.test << " " << (c.selected ? c.selected : "-");
  }
}

TEST(GameManagerProfiler, TheReportShowsEachFigureInMegabytes) {
  engine::MemoryStats stats;
  stats.totalReserved = 64 * 1024 * 1024;
  stats.totalUnusedReserved = 0;
  stats.totalAllocated = 3 * 512 * 1024;
  stats.allocatedForGraphics = 1;
  // One megabyte is 1024 * 1024 bytes and figures show up to seven significant digits: 3 * 512 *
  // 1024 gives 1.5, 10'000'000 gives 9.536743, and 5 MB plus 512 bytes gives 5.000488. A single
  // byte is small enough to switch to the exponent form.
  EXPECT_EQ(Manager::GameManager::ProfilerText(stats, 10'000'000, 5 * 1024 * 1024 + 512),
            "==================== Profiler ===================\n"
            "TotalReservedMemory:64mb\n"
            "TotalUnusedReservedMemory:0mb\n"
            "TotalAllocatedMemory:1.5mb\n"
            "QuonHeapSize:9.536743mb\n"
            "QuonUsedSize:5.000488mb\n"
            "AllocatedMemoryForGraphics:9.536743E-07mb\n");
}

// A test-build object, placed in content by its component's type name.
TEST_F(ShellTest, ACheckTestObjectLivesOnlyWhileTestModeIsOn) {
  const auto tree = nlohmann::ordered_json::parse(R"({"name":"TestOnly","components":[{"type":"CheckTest"}]})");
  const engine::AssetResolver resolver;
  // The Ref can still be asked after the object is destroyed; alive() then answers false.
  engine::Ref<engine::GameObject> active(engine::BuildObjectTree(tree, nullptr, resolver));
  engine::Ref<engine::GameObject> inactive(engine::BuildObjectTree(tree, nullptr, resolver));
  // Switched off before the first frame, so this object has never run its check when test mode
  // ends.
  inactive->SetActive(false);
  steps(3);
  EXPECT_TRUE(active.alive());

  Manager::GameManager::TEST = false;
  step();  // checked in this frame, gone at its end
  EXPECT_FALSE(active.alive());
  steps(2);
  EXPECT_TRUE(inactive.alive());  // only an active object checks
  // Becoming active is enough: the check runs in the next frame, although test mode ended several
  // frames ago.
  inactive->SetActive(true);
  step();
  EXPECT_FALSE(inactive.alive());
}

}  // namespace
}  // namespace shell_testing
