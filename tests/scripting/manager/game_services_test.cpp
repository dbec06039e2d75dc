// The test game, loaded from "code.ab", using the framework through the call bindings.
#include <gtest/gtest.h>

#include "scripting/runtime/managed_string.h"
#include "tests/scripting/manager/manager_fixture.h"

namespace manager_tests {
namespace {

// Each test starts the game and calls static methods of its HotFixProject.Services class by name,
// with nothing passed in. The script reports what happened as one string, which text reads by
// treating the returned object as a Mono string. Frames are stepped between the calls, because the
// callbacks arrive in later frames.
class GameServicesTest : public AppDomainManagerTest {
 protected:
  void call(const char* method) { manager().Invoke("HotFixProject.Services", method, nullptr, nullptr); }
  std::string text(const char* method) {
    return scripting::toUtf8(
        reinterpret_cast<MonoString*>(manager().Invoke("HotFixProject.Services", method, nullptr, nullptr)));
  }
};

TEST_F(GameServicesTest, SchedulerCallbacksWithScriptKeysAndACurve) {
  startGame();
  call("UseScheduler");
  steps(10, 0.01f);
  EXPECT_EQ(text("Events"), "interval 0,update,interval 1,later");
  // The same event text is expected after three more frames, so a callback that survived the stop
  // would show as an extra entry.
  call("StopScheduler");
  steps(3, 0.01f);
  EXPECT_EQ(text("Events"), "interval 0,update,interval 1,later");
  EXPECT_EQ(text("TweenState"), "0.06 0.25 0.56 1.00 True True");  // x * x, not x
}

TEST_F(GameServicesTest, BridgeAndPreferences) {
  startGame();
  call("UseBridge");
  // Checked before a frame is stepped: the state line is logged during the call itself, while the
  // message for the host is looked up only after two frames.
  EXPECT_EQ(linesWith("state:{\"id\":3}"), 1);
  steps(2);
  auto sent = this->sent("game", "hello");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].entries, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "two"}}));
  EXPECT_EQ(this->sent("playerprefs", "setint").size(), 1u);
  bridge_->SendToGame(R"({"key":"gameTest","method":"ping","value":"v"})");
  steps(2);
  EXPECT_EQ(text("Events"), "prefs 5 none,got ping v");
}

TEST_F(GameServicesTest, ScriptsReachTheManager) {
  startGame();
  EXPECT_EQ(text("SelfInspect"), "True:from the game:12:True:code.ab:True");
}

TEST_F(GameServicesTest, TheManagerIsOneScriptObject) {
  startGame();
  EXPECT_EQ(text("SameManager"), "True 1");
}

}  // namespace
}  // namespace manager_tests
