// Two hundred games in one process: Init, load from "code.ab", call, CleanUp.
#include <gtest/gtest.h>

#include <cstdio>

#include <mono/metadata/object.h>

#include "tests/scripting/manager/manager_fixture.h"
#include "tests/scripting/resident_memory.h"

namespace manager_tests {
namespace {

using script_tests::residentBytes;

// Plays the same small game 200 times, taking each pass from start-up through CleanUp and one more
// frame, so whatever a game leaves behind piles up in the process. Resident memory is sampled
// after game 50 and again at the end, and the difference must stay under a fixed limit.
TEST_F(AppDomainManagerTest, TwoHundredGamesInOneProcess) {
  constexpr int kCycles = 200;
  constexpr int kWarmUp = 50;
  long afterWarmUp = 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    startGame();
    MonoMethod* start = manager().GetHotfixFunc("HotFixProject.Game", "GameStart");
    ASSERT_NE(start, nullptr);
    manager().Invoke(start, nullptr, nullptr);
    MonoObject* started = manager().Invoke("HotFixProject.Game", "Started", nullptr, nullptr);
    // Each game starts with fresh statics.
    ASSERT_EQ(*static_cast<int*>(mono_object_unbox(started)), 1) << "cycle " << cycle;
    manager().CleanUp();
    step();
    // Recorded log entries and host messages would otherwise pile up over the games and count as
    // growth.
    log().clear();
    host().clear();
    if (cycle + 1 == kWarmUp) afterWarmUp = residentBytes();
  }
  long growth = residentBytes() - afterWarmUp;
  std::printf("games: resident memory after %d: %.1f MiB; growth over the last %d: %.1f KiB (%.1f KiB a game)\n",
              kWarmUp, afterWarmUp / 1048576.0, kCycles - kWarmUp, growth / 1024.0,
              growth / 1024.0 / (kCycles - kWarmUp));
  // Spread over the 150 measured games, 6 MiB is about 41 KiB a game.
  EXPECT_LT(growth, 6L * 1024 * 1024);
}

}  // namespace
}  // namespace manager_tests
