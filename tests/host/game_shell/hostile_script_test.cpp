// Game scripts that misbehave: a call that never returns, and a game that disposes of its own
// script domain while its entry runs. Each game ends cleanly and the next one starts in the
// same process.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/host/game_shell/game_host.h"

namespace {

using namespace game_shell_test;

class HostileScriptTest : public GameHostTest {
 protected:
  gamemodule_settings settings() const override {
    gamemodule_settings made = gamemodule_default_settings();
    // Short, so that a stopped call costs the test little, and far above what a call of a
    // sound game takes on a loaded machine; what is asserted is never a time.
    made.script_time_limit = 1.0;
    return made;
  }

  // Starts the hostile game with its misstep ("" for none).
  void start(const std::string& misstep) {
    nlohmann::json message = nlohmann::json::parse(gameinit("game_hostile"));
    message["misstep"] = misstep;
    send(message.dump());
  }
  void unload() {
    send(R"({"key":"gamemgr","method":"unload"})");
    frames(5);
  }
  // A good game starts after whatever came before it.
  void expectTheNextGameStarts() {
    frames(2);
    inbox_.clear();
    start("");
    ASSERT_GE(
        until([](const Received& m) { return m.key == "test" && m.method == "started" && m.value("what").empty(); }),
        0);
    ASSERT_GE(until(is("test", "alive")), 0);
    unload();
  }
  int gameState(std::string* reason = nullptr) {
    const char* text = nullptr;
    const int state = gamemodule_game_state(module_, &text);
    if (reason) *reason = text ? text : "";
    return state;
  }
  // Frames until the game failed; false after a bound (frames, then some seconds, as until()).
  bool untilFailed() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int frame = 0; frame < 600 || std::chrono::steady_clock::now() < deadline; ++frame) {
      if (gameState() == GAMEMODULE_GAME_FAILED) return true;
      frames(1);
      if (frame >= 600) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  static bool isTimeLimitError(const Received& m) {
    return m.key == "pel" && m.method == "uop_navite_log" && !m.entries.empty() &&
           m.entries[0].first.rfind("uError", 0) == 0 &&
           m.entries[0].second.find("ran longer than") != std::string::npos;
  }
};

class ScriptTimeLimitTest : public HostileScriptTest, public ::testing::WithParamInterface<const char*> {};

// A call that never returns is stopped at the limit with a managed exception, the host hears
// of it once, the game ends as a game that failed to start does, and the next game runs.
TEST_P(ScriptTimeLimitTest, ACallPastTheLimitIsStoppedReportedOnceAndEndsTheGame) {
  frames(2);
  inbox_.clear();
  start(GetParam());
  ASSERT_TRUE(untilFailed());
  std::string reason;
  gameState(&reason);
  EXPECT_NE(reason.find("ran longer than 1 s"), std::string::npos) << reason;
  // The game is torn down at the end of the frame that stopped it: nothing of it runs again.
  frames(30);
  EXPECT_EQ(std::count_if(inbox_.begin(), inbox_.end(), isTimeLimitError), 1);
  EXPECT_GE(index(is("test", "cleared")), 0) << "the game was not torn down";
  unload();
  expectTheNextGameStarts();
}

INSTANTIATE_TEST_SUITE_P(Loops, ScriptTimeLimitTest,
                         ::testing::Values("loop in GameStart", "loop in a frame callback", "loop in a delayed call",
                                           "catch-all loop", "catch-all loop that throws",
                                           "catch-all loop that allocates", "catch-all loop that calls native code",
                                           "catch-all loop in place", "catch-all loop after a caught exception",
                                           "delegate loop", "loop in a finally block", "sleep for ever"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// GameClear that never returns is stopped too; the tear-down goes on and the next game runs.
TEST_F(HostileScriptTest, AGameClearPastTheLimitIsStoppedAndTheTearDownGoesOn) {
  frames(2);
  start("loop in GameClear");
  ASSERT_GE(until(is("test", "started")), 0);
  inbox_.clear();
  log_.clear();
  unload();
  EXPECT_TRUE(log_.contains("Fendo AppDomainManager CleanUp"));
  EXPECT_TRUE(log_.contains("ran longer than 1 s"));
  expectTheNextGameStarts();
}

// A game that disposes of or replaces its own script domain from inside its entry methods:
// the script's call completes in the domain it started in (which unloads as the call
// returns), GameClear's own call ends too, and the next game starts as after any other.
TEST_F(HostileScriptTest, AGameThatDisposesOfItsOwnDomainInsideItsEntryEndsCleanly) {
  for (const std::string misstep : {"CleanUp in GameStart", "Init in GameStart", "CleanUp in GameClear"}) {
    SCOPED_TRACE(misstep);
    frames(2);
    inbox_.clear();
    start(misstep);
    auto said = [&](const char* method) {
      return [=](const Received& m) { return m.key == "test" && m.method == method && m.value("what") == misstep; };
    };
    ASSERT_GE(until(said("started")), 0);
    frames(5);
    unload();
    if (misstep == "CleanUp in GameClear") {
      EXPECT_GE(until(said("cleared")), 0);
    }
    expectTheNextGameStarts();
  }
}

}  // namespace
