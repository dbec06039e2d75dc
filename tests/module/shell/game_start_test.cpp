// "gameinit": the content-bundle root from "path" or "game" (checked like bundle names), the
// crash-report client, and the three stages up to "GameStart".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/crash_reporter.h"
#include "engine/platform/device_info.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/framework/ky_update.h"
#include "module/shell/game_entrance.h"
#include "module/shell/game_manager.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// One "gameinit" message and the state it must leave behind. A refusal comes before the manifest
// is asked for, so refused and loadError are never both set.
struct RootCase {
  const char* members;  // the JSON members besides "key" and "method"
  std::string root;     // the content-bundle root afterwards
  bool refused;         // reported as a failure of the step, without a manifest load
  bool loadError;       // the manifest load fails, reported to the host as a load error
};

TEST_F(ShellTest, TheBundleRootComesFromPathOrGameAndLeavesNoContentRoot) {
  engine::DeviceInfo device = engine::Device::info();
  // The bare name in "game" is resolved below this path, so "game_a" must give kGames +
  // "/game_a/ab/". It has to be set before the first message is sent.
  device.streamingAssetsPath = kGames;
  engine::Device::setInfo(device);
  // A marker that no message produces: a case that ends with it shows that the message left the
  // root alone.
  const std::string kept = "kept/";
  // A blank "path" falls through to "game". With neither, the old root stays and the load is still
  // tried, so it fails on "kept/". The path with ".." leads back to the existing game_a and is
  // refused all the same, while a well-formed path to a missing game is accepted and fails only
  // when loading.
  const RootCase cases[] = {
      {R"("path":")" SHELL_GAMES R"(/game_a")", kGames + "/game_a/ab/", false, false},
      {R"("path":"  ","game":"game_a")", kGames + "/game_a/ab/", false, false},
      {R"("userid":"u")", kept, false, true},
      {R"("path":")" SHELL_GAMES R"(/game_a/../game_a")", kept, true, false},
      {R"("path":")" SHELL_GAMES R"(/no_such_game")", kGames + "/no_such_game/ab/", false, true},
      {R"("game":"../game_a")", kept, true, false},
      {R"("game":"/tmp")", kept, true, false},
  };
  for (const auto& c : cases) {
    // The root is static and the host keeps its messages, so both are reset here; otherwise a case
    // would be judged by what the one before it left.
    AssetBundleDownloadInfo::AB_PATH = kept;
    host().clear();
    send(std::string(R"({"key":"gamemgr","method":"gameinit",)") + c.members + "}");
    EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, c.root) << c.members;
    auto failures = hostLog(std::string("uError") + GameEntrance::kInitTag);
    auto manifestAsked = hostLog(std::string("uLog") + GameEntrance::kInitTag);
    EXPECT_EQ(failures.size(), c.refused ? 1u : 0u) << c.members;
    bool askedForManifest = false;
    // The same entry name also carries the text of the message itself, so the line is searched for
    // instead of counting entries.
    for (const auto& line : manifestAsked) askedForManifest = askedForManifest || line == "===========InitAB";
    EXPECT_EQ(askedForManifest, !c.refused) << c.members;
    // The load reports its failure some frames later than the root is set, hence three frames
    // beyond those that send() ran.
    steps(3);
    auto loadErrors = host().messages("pel", "uop_load_error");
    EXPECT_EQ(loadErrors.size(), c.loadError ? 1u : 0u) << c.members;
    if (c.loadError && !loadErrors.empty()) {
      const std::string* file = loadErrors[0].find("filePath");
      EXPECT_TRUE(file && *file == "file://" + c.root + "ab") << c.members;
    }
  }
}

TEST_F(ShellTest, TheCrashReportClientTakesTheUserAndTheGameUnlessBlank) {
  // A userid of spaces and an empty gameVersion both count as blank and are not passed on; only
  // gameType reaches the scene data.
  send(R"({"key":"gamemgr","method":"gameinit","userid":"   ","gameType":"pool","gameVersion":""})");
  auto state = engine::CrashReporter::state();
  EXPECT_TRUE(state.initialised);
  EXPECT_EQ(state.appId, "3b7c1f5a02");
  EXPECT_TRUE(state.uncaughtExceptionHandler);
  EXPECT_EQ(state.autoReportLevel, engine::CrashReportLevel::Exception);
  EXPECT_EQ(state.userId, "");
  EXPECT_EQ(state.sceneData, (std::vector<std::pair<std::string, std::string>>{{"gameType", "pool"}}));
  EXPECT_EQ(hostLog(std::string("uLog") + GameEntrance::kCrashTag), std::vector<std::string>{"True"});

  // The number 3 must arrive as the text "3". The message has no gameType, so "pool" from the
  // first one has to stay in the scene data.
  send(R"({"key":"gamemgr","method":"gameinit","userid":"u-17","gameVersion":3})");
  state = engine::CrashReporter::state();
  EXPECT_EQ(state.userId, "u-17");
  EXPECT_EQ(state.sceneData,
            (std::vector<std::pair<std::string, std::string>>{{"gameType", "pool"}, {"gameVersion", "3"}}));
}

TEST_F(ShellTest, GameStartRunsOnceInTheFirstUpdatePassAfterManifestAndCodeAreIn) {
  // Stays at -1 until "GameStart" runs, which is what the wait below looks for.
  int startFrame = -1;
  bool readyAtStart = false;
  scripts.methods["GameStart"] = [&] {
    startFrame = engine::Time::frameCount();
    auto* resources = Manager::ResourceManager::Instance();
    // Read inside the call, because a check after the wait could not tell whether both were ready
    // before the game started.
    readyAtStart = scripts.isInit() && resources && resources->isInit;
  };
  // Gives this one lookup a handle while the other four return null. A call through the handle
  // bypasses Invoke, so no "HotfixUpdate" entry appears in scripts.calls.
  scripts.methods["HotfixUpdate"] = [] {};
  // The key is "pel" here and "gamemgr" in the other tests; both must start the game.
  kyFramework::Json message = {{"key", "pel"}, {"method", "gameinit"}, {"path", kGames + "/game_a"}, {"userid", "u"}};
  send(message.dump(), 2);
  EXPECT_EQ(Manager::GameManager::GameData, message);
  stepUntil([&] { return startFrame >= 0; });
  // Extra frames in which a poll that had not ended would call "GameStart" again.
  steps(5);

  EXPECT_TRUE(readyAtStart);
  // The code becomes ready in a load callback and the poll sees it in the next frame: ready in
  // frame 10 means started in frame 11.
  EXPECT_EQ(startFrame, scripts.readyFrame + 1);
  // The leading "Init" comes from opening the scene in SetUp, which clears the host and the log
  // but not scripts.calls.
  EXPECT_EQ(scripts.calls,
            (std::vector<std::string>{"Init", "InitCode", "lookup HotfixUpdate", "lookup HotfixFixedUpdate",
                                      "lookup HotfixLateUpdate", "lookup HotfixOnApplicationPause",
                                      "lookup HotfixOnApplicationQuit", "GameStart"}));
  EXPECT_EQ(hostLog(std::string("uLog") + GameEntrance::kInitTag),
            (std::vector<std::string>{message.dump(), "===========InitAB", "=============InitCode"}));

  // A second "gameinit" loads the manifest again and stops at the code.
  host().clear();
  // Without "path" or "game" the root of the first message stays in force, so the same manifest is
  // loaded again.
  send(R"({"key":"gamemgr","method":"gameinit"})");
  stepUntil([&] {
    // back() needs a non-empty list; the message text, logged first, provides the entry even
    // though the host was just cleared.
    return hostLog(std::string("uLog") + GameEntrance::kInitTag).back() == "!!!!!! AppdDomain is already init";
  });
  steps(5);
  EXPECT_EQ(scripts.count("GameStart"), 1);
  EXPECT_EQ(scripts.count("InitCode"), 1);
}

TEST_F(ShellTest, ACodeLoadThatFailsEndsThePollWithOneReport) {
  scripts.methods["GameStart"] = [] {};
  gameinit("game_broken");
  stepUntil([&] { return scripts.loadError().has_value(); });
  // A poll that was still registered would add a report in these frames, and the count below would
  // exceed one.
  steps(10);
  auto failures = hostLog(std::string("uError") + GameEntrance::kInitTag);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("the code does not load"), std::string::npos);
  EXPECT_EQ(scripts.count("GameStart"), 0);
  // The poll is registered under the entry object itself, so the key is built from its
  // engine::Object pointer.
  EXPECT_FALSE(kyFramework::ky_update::ins->event_update.ContainsKey(
      kyFramework::Key(static_cast<const engine::Object*>(GameEntrance::ins.get()))));
}

TEST_F(ShellTest, AMissingEntryClassFailsInsideThePollAndThePollGoes) {
  // Invoke records the name before it runs the function, so the throwing call still counts as one
  // "GameStart".
  scripts.methods["GameStart"] = [] { throw engine::KeyNotFoundException("no HotFixProject.Game"); };
  gameinit("game_a");
  stepUntil([&] { return scripts.count("GameStart") == 1; });
  steps(5);
  EXPECT_EQ(scripts.count("GameStart"), 1);
  int reports = 0;
  for (const auto& message : hostLog())
    for (const auto& [name, text] : message.entries)
      reports += name.find(".logic_update") != std::string::npos && text == "no HotFixProject.Game";
  EXPECT_EQ(reports, 1);
}

TEST_F(ShellTest, APollWhoseResourceManagerWentAwayFailsOnceInsideTheGuard) {
  scripts.methods["GameStart"] = [] {};
  // With no frames run by send(), the wait below stops in the first frame that has called
  // InitCode, while the poll is still waiting.
  gameinit("game_a", 0);
  stepUntil([&] { return scripts.count("InitCode") == 1; });
  // Removes the manager at once instead of at the end of a frame, so the next poll already runs
  // without it.
  engine::Object::DestroyImmediate(Manager::ResourceManager::Instance());
  steps(5);
  int reports = 0;
  for (const auto& message : hostLog())
    for (const auto& [name, text] : message.entries) reports += name.find(".logic_update") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(scripts.count("GameStart"), 0);
  EXPECT_FALSE(kyFramework::ky_update::ins->event_update.ContainsKey(
      kyFramework::Key(static_cast<const engine::Object*>(GameEntrance::ins.get()))));
}

// Init waits while the code is not ready; with ready code and no resource manager it fails
// to its caller instead of waiting for ever.
TEST_F(ShellTest, InitWithReadyCodeAndNoResourceManagerFailsToItsCaller) {
  startGame();
  Manager::GameManager* game = Manager::GameManager::Instance();
  ASSERT_TRUE(game);
  // The script host stays ready after this; only the resource manager is gone, which is the one
  // combination that must throw.
  Manager::ResourceManager::Instance()->CleanUp();
  EXPECT_THROW(game->Init(), engine::NullReferenceException);
  // The one call is from startGame(); the failed Init must not add another.
  EXPECT_EQ(scripts.count("GameStart"), 1);
}

}  // namespace
}  // namespace shell_testing
