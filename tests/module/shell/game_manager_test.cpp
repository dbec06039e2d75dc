// The game manager's own values: the server chooser and the memory report's text.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/player_prefs.h"
#include "module/shell/game_manager.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Only the exact Chinese names choose another server: the English "test" falls back to "main", and
// so does a valid choice when TEST is off. The fixture's TearDown sets TEST back and deletes the
// preferences.
TEST_F(ShellTest, CurServerFollowsTheSelectedServerInTestBuildsOnly) {
  struct Case {
    bool test;
    const char* selected;  // null: no preference
    const char* server;
  };
  const Case cases[] = {
      {true, nullptr, "main"}, {true, "正式服", "main"}, {true, "测试服", "test"},
      {true, "开发服", "dev"},  {true, "test", "main"},  {false, "测试服", "main"},
  };
  for (const auto& c : cases) {
    Manager::GameManager::TEST = c.test;
    if (c.selected)
      engine::PlayerPrefs::SetString("SelectIPName", c.selected);
    else
      engine::PlayerPrefs::DeleteKey("SelectIPName");
    EXPECT_EQ(Manager::GameManager::CurServer(), c.server) << c.test << " " << (c.selected ? c.selected : "-");
  }
}

// A megabyte is 1024 × 1024 bytes and figures show up to seven significant digits: 3 × 512 × 1024
// gives 1.5, 10,000,000 gives 9.536743, and 512 bytes over 5 MB gives 5.000488. A single byte
// switches to the exponent form.
TEST(GameManagerProfiler, TheReportShowsEachFigureInMegabytes) {
  engine::MemoryStats stats;
  stats.totalReserved = 64 * 1024 * 1024;
  stats.totalUnusedReserved = 0;
  stats.totalAllocated = 3 * 512 * 1024;
  stats.allocatedForGraphics = 1;
  EXPECT_EQ(Manager::GameManager::ProfilerText(stats, 10'000'000, 5 * 1024 * 1024 + 512),
            "==================== Profiler ===================\n"
            "TotalReservedMemory:64mb\n"
            "TotalUnusedReservedMemory:0mb\n"
            "TotalAllocatedMemory:1.5mb\n"
            "QuonHeapSize:9.536743mb\n"
            "QuonUsedSize:5.000488mb\n"
            "AllocatedMemoryForGraphics:9.536743E-07mb\n");
}

}  // namespace
}  // namespace shell_testing
