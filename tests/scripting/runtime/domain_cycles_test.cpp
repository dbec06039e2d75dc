// Domains created, loaded, called and unloaded many times in one process: each runs the code
// it was given, with fresh statics, and memory stays flat after the first cycles.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "scripting/runtime/domain.h"
#include "tests/scripting/resident_memory.h"
#include "tests/scripting/runtime/script_fixture.h"
#include "tests/support/engine_fixture.h"

namespace script_tests {
namespace {

class DomainCyclesTest : public testing_support::EngineTest {};

TEST_F(DomainCyclesTest, TwoHundredCyclesRunTheirOwnCodeWithFlatMemory) {
  const std::vector<char> builds[] = {readAssembly("first/CycleScripts.dll"), readAssembly("second/CycleScripts.dll")};
  constexpr int kCycles = 200;
  constexpr int kWarmUp = 50;
  long afterWarmUp = 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    auto domain = scripting::Domain::create("cycle " + std::to_string(cycle));
    domain->loadAssembly(builds[cycle % 2], "CycleScripts.dll");
    {
      scripting::DomainScope scope(*domain);
      MonoClass* game = domain->findClass("CycleScripts.Game");
      ASSERT_NE(game, nullptr);
      int version = scripting::Thunk<int()>(scripting::findMethod(game, "Version", 0)).invokeStatic();
      ASSERT_EQ(version, cycle % 2 + 1) << "cycle " << cycle << " ran the other build";
      ASSERT_EQ(scripting::Thunk<int()>(scripting::findMethod(game, "Bump", 0)).invokeStatic(), 1);
      std::string work = scripting::Thunk<std::string(int)>(scripting::findMethod(game, "Work", 1)).invokeStatic(cycle);
      ASSERT_EQ(work, "cycle " + std::to_string(cycle) + ":200");
    }
    steps(2);
    // The game's objects go before its domain, as a game's tear-down does.
    player().destroySceneObjects(player().activeScene());
    domain->unload();
    ASSERT_TRUE(domain->unloaded());
    if (cycle + 1 == kWarmUp) afterWarmUp = residentBytes();
  }
  long growth = residentBytes() - afterWarmUp;
  double perCycle = static_cast<double>(growth) / (kCycles - kWarmUp);
  std::printf("resident memory after %d cycles: %.1f MiB; growth over the last %d: %.1f KiB (%.1f KiB a cycle)\n",
              kWarmUp, afterWarmUp / 1048576.0, kCycles - kWarmUp, growth / 1024.0, perCycle / 1024.0);
  RecordProperty("growth_bytes_per_cycle", static_cast<int>(perCycle));
  // Flat: well under the cost of one leaked domain (several MiB) over the whole run.
  EXPECT_LT(growth, 6L * 1024 * 1024);
}

}  // namespace
}  // namespace script_tests
