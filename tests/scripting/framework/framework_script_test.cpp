// The framework's script-side members driven by a C# script (FrameworkScripts.dll) through
// the facade: Util's routines by method name and its object measure, the scheduler's TryRun
// and Tweener, the game manager's JSON values, Loger.DebugJson and the bridge's entry.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/texture2d.h"
#include "module/content/audio_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/util.h"
#include "module/shell/game_manager.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/runtime/domain.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_statics.h"

namespace {

std::vector<char> scriptAssembly() {
  std::ifstream in(FRAMEWORK_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + FRAMEWORK_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A routine host with one routine method, "Count", which counts the frames it runs.
class CountingHost : public engine::Behaviour, public Util::RoutineMethods {
 public:
  std::shared_ptr<engine::IEnumerator> RoutineNamed(const std::string& methodName) override {
    if (methodName != "Count") return nullptr;
    return count().toEnumerator();
  }
  int counted = 0;

 private:
  engine::Routine count() {
    while (true) {
      ++counted;
      co_yield nullptr;
    }
  }
};

class FrameworkScriptTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("framework script test");
    domain_->loadAssembly(bytes, "FrameworkScripts.dll");
  }

  void TearDown() override {
    BridgeTest::TearDown();
    domain_.reset();
    Util::routineHost = {};
    Manager::GameManager::GameData.reset();
    Manager::GameManager::ApiRequestHeader.reset();
  }

  template <class R, class... A>
  R script(const char* name, A... args) {
    return testing_support::callScriptStatic<R>(*domain_, "FrameworkTests.FrameworkScript", name, args...);
  }
  void startNamed(const char* name) { script<void>("StartNamed", std::string(name)); }
  void stopNamed(const char* name) { script<void>("StopNamed", std::string(name)); }

  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(FrameworkScriptTest, RoutinesStartAndStopByMethodName) {
  auto* host = engine::GameObject::Create("host")->AddComponent<CountingHost>();
  Util::routineHost = engine::Ref<engine::Behaviour>(host);

  // Two routines under one name, both stopped by it; another name stops nothing.
  startNamed("Count");
  startNamed("Count");
  EXPECT_EQ(host->counted, 2);  // each runs to its first yield inside the call
  steps(3);
  EXPECT_EQ(host->counted, 8);
  stopNamed("Other");
  step();
  EXPECT_EQ(host->counted, 10);
  stopNamed("Count");
  steps(3);
  EXPECT_EQ(host->counted, 10);
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());

  // A name the host has no method for: one clear error line, nothing runs.
  startNamed("Missing");
  steps(2);
  EXPECT_EQ(host->counted, 10);
  EXPECT_TRUE(log().contains("Coroutine 'Missing' couldn't be started: the routine host 'host' has no routine method"));

  // Without a live routine host nothing starts and nothing is logged.
  Util::routineHost = {};
  log().clear();
  startNamed("Count");
  stopNamed("Count");
  steps(2);
  EXPECT_EQ(host->counted, 10);
  EXPECT_TRUE(log().entries().empty());
}

// The game manager, the routine host of a game, offers no routine methods: none of its own
// methods is one a script can start by name.
TEST_F(FrameworkScriptTest, TheGameManagerHasNoRoutineMethods) {
  engine::GameObject::Create("GameEntrance")->AddComponent<Manager::GameManager>();
  ASSERT_TRUE(Util::routineHost.alive());
  startNamed("Clear");
  EXPECT_TRUE(log().contains("Coroutine 'Clear' couldn't be started: the routine host 'GameEntrance'"));
}

TEST_F(FrameworkScriptTest, ATweenersUpdateEventReplacesItselfSafely) {
  EXPECT_EQ(script<std::string>("ReplaceTheUpdateEventFromInside"), "first,tail 1,second,second");
}

TEST_F(FrameworkScriptTest, ObjectMeasureFailsWithTheSerialisersError) {
  auto* texture = engine::Texture2D::Create(2, 2);
  std::string refused = script<std::string>("MemorySize", texture, false);
  EXPECT_EQ(refused.rfind("SerializationException: Type 'Engine.Texture2D'", 0), 0u) << refused;
  EXPECT_NE(refused.find("is not marked as serializable"), std::string::npos) << refused;
  EXPECT_EQ(script<std::string>("MemorySize", texture, true).rfind("ArgumentNullException: ", 0), 0u);
}

TEST_F(FrameworkScriptTest, MainThreadMembersCalledFromAScriptThreadRaiseInIt) {
  EXPECT_EQ(script<std::string>("FromAnotherThread"), "refused,refused,refused,refused,refused");
  steps(2);
  // Only the main thread's message went out.
  EXPECT_EQ(host().messages("log", "from the main thread").size(), 1u);
  EXPECT_TRUE(host().messages("pel", "from a thread").empty());
}

TEST_F(FrameworkScriptTest, TryRunReportsAFailureAndGoesOn) {
  Loger::isDebug = true;
  log().clear();
  EXPECT_EQ(script<std::string>("TryRun"), "ran");
  std::vector<std::string> errors = log().messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("tried and failed"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("FrameworkScript"), std::string::npos) << errors[1];  // the script's stack

  Loger::isDebug = false;
  log().clear();
  EXPECT_EQ(script<std::string>("TryRun"), "ran");
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

TEST_F(FrameworkScriptTest, TweenerIsNoneWithoutAScheduler) {
  EXPECT_EQ(script<std::string>("Tweener"), "tweener 1");
  engine::Object::DestroyImmediate(scheduler_->gameObject());
  EXPECT_EQ(script<std::string>("Tweener"), "none");
}

TEST_F(FrameworkScriptTest, TheSchedulersUpdateEventIsADelegateTheScriptCallsAndAddsTo) {
  EXPECT_EQ(script<std::string>("TweenerEvents"), "own");
  steps(3);
  // The scheduler's own event, then the script's, on each step the tweener advances.
  EXPECT_EQ(script<std::string>("Heard"), "own,own,added,own,added");
  // Removing the event read at first leaves the script's own.
  EXPECT_EQ(script<std::string>("DropOwn"), "True 1");
  steps(2);
  EXPECT_EQ(script<std::string>("Heard"), "added,added");
}

TEST_F(FrameworkScriptTest, TheDelayHelpersRunAScriptsWaitsAndItsGrowingList) {
  // The first action of each list runs inside the call; an absent list finishes at once.
  EXPECT_EQ(script<std::string>("Delays", engine::GameObject::Create("delays")), "True a,none");
  steps(4);
  EXPECT_EQ(script<std::string>("Waited"), "a,none,waited,b,appended,finish");
}

TEST_F(FrameworkScriptTest, TheBuildConstantsEventNamesAndPaths) {
  EXPECT_EQ(script<std::string>("Constants"),
            ".ab PEL_TEST_GAME ab/ INIT_CODE_FINISH False True True True True True True");
  AppConst::ResetForTests();
}

TEST_F(FrameworkScriptTest, TheGatedLogsOtherFormsAndAMapToTheHostLog) {
  EXPECT_EQ(script<std::string>("LogForms", engine::GameObject::Create("context")), "False False");
  // Written while the switch was on, and nothing after it went off.
  EXPECT_EQ(log().messages(engine::LogType::Info), (std::vector<std::string>{"debug with context"}));
  EXPECT_EQ(log().messages(engine::LogType::Warning), (std::vector<std::string>{"warned", "warned with context"}));
  EXPECT_EQ(log().messages(engine::LogType::Error), (std::vector<std::string>{"failed with context"}));
  steps(2);
  int entries = 0, empty = 0;
  for (const auto& entry : hostLog()) {
    if (const std::string* text = entry.find("uLogScript")) entries += *text == "to the host";
    empty += entry.entries.empty();
  }
  EXPECT_EQ(entries, 1);
  // No map goes out as an empty one, as every send without a map does.
  EXPECT_EQ(empty, 1);
}

TEST_F(FrameworkScriptTest, AHelpersNullArgumentNamesItsParameter) {
  EXPECT_EQ(script<std::string>("HexParameter"), "hex");
}

TEST_F(FrameworkScriptTest, TheGameDataAndHeaderAreOneObjectSharedWithNativeCode) {
  Manager::GameManager::GameData = kyFramework::Json::parse(R"({"path":"/games/one"})");
  EXPECT_EQ(script<std::string>("SharedGameData"), "True True");
  EXPECT_EQ(Manager::GameManager::GameData,
            kyFramework::Json::parse(R"({"path":"/games/one","added":"by the script"})"));
  EXPECT_EQ(Manager::GameManager::ApiRequestHeader, kyFramework::Json::parse(R"({"mine":1})"));
}

TEST_F(FrameworkScriptTest, GameValuesAreNullUntilSet) {
  EXPECT_EQ(script<std::string>("GameValues"), "no data|no header");
  Manager::GameManager::GameData = kyFramework::Json::parse(R"({"path":"/games/one"})");
  Manager::GameManager::ApiRequestHeader = kyFramework::Json::parse(R"({"token":"t"})");
  EXPECT_EQ(script<std::string>("GameValues"), R"(/games/one True|{"token":"t"})");
  script<void>("DropGameData");
  EXPECT_FALSE(Manager::GameManager::GameData.has_value());
}

TEST_F(FrameworkScriptTest, DebugJsonWritesWhateverTheDebugFlagSays) {
  Loger::isDebug = false;
  log().clear();
  EXPECT_EQ(script<std::string>("DebugJson"), "thrown");
  EXPECT_EQ(log().messages(engine::LogType::Info),
            (std::vector<std::string>{"none:null", "null", R"(pair:{"second":2})", R"({"second":2})",
                                      "DebugJson error:Max allowed object depth reached while trying to export "
                                      "from type FrameworkTests.Deep"}));
}

TEST_F(FrameworkScriptTest, TheBridgeEntryHandsNothingBackAndARefusedTextThrows) {
  std::vector<std::string> methods;
  kyFramework::kyNative::AddListener(
      "probe", [&](const kyFramework::Json& message) { methods.push_back(message.at("method").get<std::string>()); });
  EXPECT_EQ(script<std::string>("SendToGame", std::string(R"({"key":"Probe","method":"ping"})")), "queued");
  for (std::string refused : {"not a JSON text", R"(["key"])", R"({"method":"ping"})", R"({"key":7})"})
    EXPECT_EQ(script<std::string>("SendToGame", refused), "refused") << refused;
  steps(2);
  EXPECT_EQ(methods, (std::vector<std::string>{"ping"}));
}

// A script may create the audio manager, as start-up does: it becomes the instance and
// builds its sources.
TEST_F(FrameworkScriptTest, ScriptsMayAddTheAudioManager) {
  auto* holder = engine::GameObject::Create("audio");
  ASSERT_TRUE(script<bool>("AddAudio", holder));
  auto* audio = holder->GetComponent<Manager::AudioManager>();
  ASSERT_TRUE(audio);
  EXPECT_EQ(Manager::AudioManager::ins.tryGet(), audio);
  EXPECT_EQ(Manager::AudioManager::as_effect.size(), std::size_t(Manager::AudioManager::kEffectSources));
}

}  // namespace
