// "unload" and Clear: "GameClear" first (a throwing one is logged and the tear-down goes
// on), then the managers in their order, each seen from the next; what survives a game; a
// clear asked from inside script code.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "module/content/audio_manager.h"
#include "module/content/resource_manager.h"
#include "module/content/texture_manage.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/shell/game_entrance.h"
#include "module/shell/game_manager.h"
#include "module/ui/ui_quon_manager.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Which parts of the game were still standing at some point of the tear-down.
struct Standing {
  std::string at;
  bool scheduler = false;  // the probe's update entry
  bool bridge = false;     // the probe's listener
  bool audio = false;      // the effect sources
  bool layers = false;     // the UI layer manager
  bool images = false;     // the image loader
  bool resources = false;  // the resource manager
  bool scripts = false;    // the script host

  bool operator==(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
  return out << s.at << ": scheduler " << s.scheduler << " bridge " << s.bridge << " audio " << s.audio << " layers "
             << s.layers << " images " << s.images << " resources " << s.resources << " scripts " << s.scripts;
}

class TearDownTest : public ShellTest {
 protected:
  Standing standing(const std::string& at) {
    Standing s{at};
    auto* scheduler = kyFramework::ky_update::ins.tryGet();
    s.scheduler = scheduler && scheduler->event_update.ContainsKey(probe_);
    try {
      kyFramework::kyNative::testSendToGame("probe", "look");
      s.bridge = true;
    } catch (const engine::KeyNotFoundException&) {
    }
    s.audio = !Manager::AudioManager::as_effect.empty();
    s.layers = UIQuonManager::Instance() != nullptr;
    s.images = TextureManage::Instance() != nullptr;
    s.resources = Manager::ResourceManager::Instance() != nullptr;
    s.scripts = scripts.live;
    return s;
  }

  kyFramework::Key probe_{"probe"};
};

TEST_F(TearDownTest, UnloadRunsGameClearThenEveryManagerInOrderEvenWhenGameClearThrows) {
  startGame();
  Manager::GameManager::TEST = false;
  Manager::GameManager::ApiRequestHeader = kyFramework::Json{{"Uid", "1"}};
  kyFramework::ky_update::doUpdate(probe_, [](float) {});
  kyFramework::kyNative::AddListener("probe", [](const kyFramework::Json&) {});
  step();

  std::vector<Standing> seen;
  scripts.methods["GameClear"] = [&] {
    seen.push_back(standing("GameClear"));
    kyFramework::kyNative::SendToNative("game", "bye");
    throw engine::ScriptException("System.InvalidOperationException", "the game would not let go",
                                  "  at HotFixProject.Game.GameClear ()");
  };
  auto hook = engine::Debug::AddHook([&](engine::LogType, const std::string& message, const std::string&) {
    for (const char* line :
         {"Fendo UIQuonManager CleanUp", "Fendo TextureManager CleanUp", "Fendo ResourceManager CleanUp"})
      if (message == line) seen.push_back(standing(line));
  });
  engine::Ref<engine::GameObject> entry(GameEntrance::ins->gameObject());
  host().clear();

  // Dispatched in the second frame, torn down at its end; the report leaves two frames later.
  send(R"({"key":"gamemgr","method":"unload"})", 4);
  engine::Debug::RemoveHook(hook);

  //                      at                              sched  bridge audio  layers images res    scripts
  const std::vector<Standing> expected = {
      {"GameClear", true, true, true, true, true, true, true},
      {"Fendo UIQuonManager CleanUp", false, false, false, true, true, true, true},
      {"Fendo TextureManager CleanUp", false, false, false, false, true, true, true},
      {"Fendo ResourceManager CleanUp", false, false, false, false, false, true, true},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(scripts.count("GameClear"), 1);
  EXPECT_EQ(scripts.calls.back(), "CleanUp");
  EXPECT_FALSE(scripts.live);

  // The script's failure, message then stack, whatever the debug flag says.
  auto errors = log().messages(engine::LogType::Error);
  auto failure = std::find(errors.begin(), errors.end(), "the game would not let go");
  ASSERT_NE(failure, errors.end());
  ASSERT_NE(failure + 1, errors.end());
  EXPECT_EQ(*(failure + 1), "  at HotFixProject.Game.GameClear ()");

  EXPECT_FALSE(entry.alive());
  EXPECT_EQ(Manager::GameManager::Instance(), nullptr);
  EXPECT_FALSE(Manager::GameManager::GameData.has_value());
  EXPECT_FALSE(Manager::GameManager::TEST);
  EXPECT_EQ(Manager::GameManager::ApiRequestHeader, (kyFramework::Json{{"Uid", "1"}}));
  // What the game said to the host on its way out still reaches it; the memory report
  // closes the game, under the empty tag.
  auto messages = host().messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], (host::HostMessage{"game", "bye", {}}));
  auto report = hostLog("uLog");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].rfind("==================== Profiler ===================\nTotalReservedMemory:", 0), 0u);

  // With no game manager, "unload" finds nothing to do (and no listener hears it now).
  host().clear();
  EXPECT_TRUE(kyFramework::kyNative::ins->SendToGame(R"({"key":"gamemgr","method":"unload"})"));
  steps(3);
  EXPECT_EQ(scripts.count("CleanUp"), 1);
}

TEST_F(TearDownTest, AClearAskedFromScriptCodeRunsDuringTheCallAndTheDomainGoesAfterIt) {
  startGame();
  Manager::GameManager::GameData = kyFramework::Json::parse(R"({"path":"x"})");
  int depthAtGameClear = -1;
  std::vector<std::string> seenByScript;
  scripts.methods["Quit"] = [&] {
    Manager::GameManager::Instance()->Clear();
    // What the script sees as Clear returns: every step has run.
    seenByScript.push_back(Manager::GameManager::Instance() ? "instance" : "no instance");
    seenByScript.push_back(Manager::GameManager::GameData ? "data" : "no data");
    seenByScript.push_back("GameClear " + std::to_string(scripts.count("GameClear")));
    seenByScript.push_back("CleanUp " + std::to_string(scripts.count("CleanUp")));
    seenByScript.push_back(scripts.live ? "domain" : "no domain");
  };
  scripts.methods["GameClear"] = [&] {
    depthAtGameClear = scripts.depth;
    // A clear asked again from inside the game's own clear changes nothing.
    Manager::GameManager::Instance()->Clear();
  };
  scripts.Invoke("HotFixProject.Game", "Quit");
  EXPECT_EQ(seenByScript, (std::vector<std::string>{"no instance", "no data", "GameClear 1", "CleanUp 1", "domain"}));
  EXPECT_EQ(depthAtGameClear, 2);  // inside the script's own call
  EXPECT_FALSE(scripts.live);      // gone once the call returned
  steps(3);
  EXPECT_EQ(scripts.count("GameClear"), 1);
  EXPECT_EQ(scripts.count("CleanUp"), 1);
}

}  // namespace
}  // namespace shell_testing
