// The main road through the C interface, as an app drives it: the bridge's start, "gameinit"
// → manifest → "code.ab" → "Init Finish!" → "GameStart", the liveness and version answers,
// "unload" → "GameClear" → every manager torn down in order, and a second game with changed
// code in the same process.

#include <gtest/gtest.h>

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "scripting/runtime/cli_image_check.h"
#include "tests/host/game_shell/game_host.h"

namespace {

using namespace game_shell_test;

class GameRoadTest : public GameHostTest {
 protected:
  // Ends the game there is; the first game then starts, and is ended too.
  void unloadAndRunTheFirstGame() {
    send(R"({"key":"gamemgr","method":"unload"})");
    frames(5);
    inbox_.clear();
    send(gameinit("game_one"));
    ASSERT_GE(until(is("test", "started")), 0);
    send(R"({"key":"gamemgr","method":"unload"})");
    frames(5);
  }
};

TEST_F(GameRoadTest, TwoGamesRunOneAfterTheOtherInOneProcess) {
  frames(2);
  EXPECT_GE(index(is("native", "start")), 0);
  EXPECT_GE(index(is("pel", "start")), 0);

  // The first game, to its start.
  inbox_.clear();
  send(gameinit("game_one"));
  int started = until(is("test", "started"));
  ASSERT_GE(started, 0) << "GameStart was not called";
  const Received& start = inbox_[std::size_t(started)];
  EXPECT_EQ(start.value("game"), "first");
  EXPECT_EQ(start.value("starts"), "1");
  EXPECT_EQ(start.value("culture"), "en-US");
  EXPECT_EQ(start.value("uiCulture"), "en-US");
  EXPECT_EQ(start.value("number"), "1.5");
  EXPECT_EQ(start.value("userid"), "u-7");
  EXPECT_EQ(start.value("test"), "true");
  EXPECT_EQ(start.value("server"), "main");
  EXPECT_EQ(start.value("nullCheck"), "caught");
  // The stages in order: the init line, the manifest, the code, the script host, the start.
  std::vector<int> stages = {
      index(
          [](const Received& m) { return !m.entries.empty() && m.entries[0].first == "uLogGameEntrace.on_gameinit"; }),
      index([](const Received& m) { return m.logs("uLogResourceManager.InitABMainfestData", "Init finish"); }),
      index([](const Received& m) { return m.logs("uLogGameEntrace.on_gameinit", "=============InitCode"); }),
      index([](const Received& m) { return m.logs("uLogAppDomainManager._InitializeKelvane", "Init Finish!"); }),
      started};
  for (int at : stages) EXPECT_GE(at, 0);
  EXPECT_TRUE(std::is_sorted(stages.begin(), stages.end()));
  ASSERT_GE(until(is("test", "later")), 0);
  EXPECT_EQ(inbox_[std::size_t(index(is("test", "later")))].value("counted"), "frames");

  // Liveness, version and the request header, whose token reaches no log.
  inbox_.clear();
  send(R"({"key":"pel","method":"nop_ping_death"})");
  send(R"({"key":"gamemgr","method":"nop_sdk_version"})");
  send(R"({"key":"pelMain","method":"nop_api_request_header","msg":{"x-auth-token":"SECRET-TOKEN-9","Uid":"7"}})");
  send(R"({"key":"game","method":"poke"})");
  ASSERT_GE(until(is("test", "heard")), 0);
  ASSERT_GE(index(is("pel", "uop_ping_death")), 0);
  EXPECT_TRUE(inbox_[std::size_t(index(is("pel", "uop_ping_death")))].entries.empty());
  ASSERT_GE(index(is("pel", "uop_sdk_version")), 0);
  EXPECT_EQ(inbox_[std::size_t(index(is("pel", "uop_sdk_version")))].entries,
            (std::vector<std::pair<std::string, std::string>>{{"version", "2480"}}));
  EXPECT_EQ(inbox_[std::size_t(index(is("test", "heard")))].value("header"), "kept");

  // The end of the first game: its GameClear, then the managers in their order.
  log_.clear();
  send(R"({"key":"gamemgr","method":"unload"})");
  ASSERT_GE(until([](const Received& m) {
              return !m.entries.empty() && m.entries[0].first == "uLog" &&
                     m.entries[0].second.rfind("==================== Profiler", 0) == 0;
            }),
            0);
  EXPECT_EQ(
      linesAmong({"GameClear of the first game after its frames", "Fendo UIQuonManager CleanUp",
                  "Fendo TextureManager CleanUp", "Fendo ResourceManager CleanUp", "Fendo AppDomainManager CleanUp"}),
      (std::vector<std::string>{"GameClear of the first game after its frames", "Fendo UIQuonManager CleanUp",
                                "Fendo TextureManager CleanUp", "Fendo ResourceManager CleanUp",
                                "Fendo AppDomainManager CleanUp"}));

  // The second game, with other code, in the same process.
  frames(5);
  inbox_.clear();
  send(gameinit("game_two"));
  started = until(is("test", "started"));
  ASSERT_GE(started, 0) << "the second GameStart was not called";
  EXPECT_EQ(inbox_[std::size_t(started)].value("game"), "second");
  EXPECT_EQ(inbox_[std::size_t(started)].value("starts"), "1");
  log_.clear();
  send(R"({"key":"gamemgr","method":"unload"})");
  frames(10);
  EXPECT_EQ(linesAmong({"GameClear of the second game", "Fendo AppDomainManager CleanUp"}),
            (std::vector<std::string>{"GameClear of the second game", "Fendo AppDomainManager CleanUp"}));

  for (const auto& message : inbox_)
    for (const auto& [name, text] : message.entries) EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
  EXPECT_FALSE(log_.contains("SECRET"));
}

// A copy of a game folder whose script assembly is damaged past its headers, as a corrupted
// download would be: the image check refuses it before the runtime reads it.
std::string damagedCopyOf(const std::string& game) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / ("damaged_" + game);
  fs::remove_all(folder);
  fs::copy(kGames + "/" + game, folder, fs::copy_options::recursive);
  const std::string archive = (folder / "ab" / "code.ab").string();
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), 0, &error);
  if (!zip) throw std::runtime_error("cannot open " + archive);
  auto read = [&](const char* name) {
    zip_stat_t stat;
    zip_file_t* file = zip_stat(zip, name, 0, &stat) == 0 ? zip_fopen(zip, name, 0) : nullptr;
    if (!file) throw std::runtime_error(std::string("no entry ") + name);
    std::vector<char> bytes(stat.size);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    return bytes;
  };
  const std::vector<char> index = read("bundle.json");
  std::string entry;
  const nlohmann::json bundle = nlohmann::json::parse(index.begin(), index.end());
  for (const auto& asset : bundle.at("assets"))
    if (asset.at("name") == "HotFixProject") entry = asset.at("file");
  std::vector<char> image = read(entry.c_str());
  // The first damage, of a fixed sequence, that the check finds; the headers stay whole.
  for (unsigned seed = 1; scripting::cliImageProblem(image.data(), image.size()).empty(); ++seed) {
    image = read(entry.c_str());
    std::mt19937 random(seed);
    for (int i = 0; i < 4; ++i) image[0x200 + random() % (image.size() - 0x200)] = char(random());
  }
  zip_source_t* source = zip_source_buffer(zip, image.data(), image.size(), 0);
  if (!source || zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
    zip_source_free(source);
    throw std::runtime_error("cannot replace " + entry);
  }
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + archive);
  return folder.string();
}

// A game whose code is no assembly, and one whose assembly is damaged: one error line each,
// the game never starts, and the next game runs.
TEST_F(GameRoadTest, CodeThatIsNoAssemblyIsReportedOnceAndTheNextGameStillRuns) {
  for (const std::string& path : {kGames + "/game_broken", damagedCopyOf("game_one")}) {
    SCOPED_TRACE(path);
    frames(2);
    inbox_.clear();
    send(gameinitAt(path));
    auto failure = [](const Received& m) {
      return !m.entries.empty() && m.entries[0].first == "uErrorGameEntrace.on_gameinit" &&
             m.entries[0].second.find("did not load") != std::string::npos &&
             m.entries[0].second.find("is not a readable image") != std::string::npos;
    };
    ASSERT_GE(until(failure), 0);
    frames(60);
    EXPECT_EQ(std::count_if(inbox_.begin(), inbox_.end(), failure), 1);
    EXPECT_LT(index(is("test", "started")), 0);

    unloadAndRunTheFirstGame();
  }
}

// A game whose scripts call into the C library (P/Invoke): refused at its start with the
// reason by default, and the next game runs; a module made to allow native imports runs it,
// and the call is really made.
TEST_F(GameRoadTest, AGameThatCallsIntoNativeLibrariesRunsOnlyWhereTheHostAllowsIt) {
  frames(2);
  inbox_.clear();
  send(gameinit("game_native"));
  const std::string reason = "declares 1 call into native libraries (P/Invoke)";
  auto refused = [&](const Received& m) {
    return !m.entries.empty() && m.entries[0].first == "uErrorGameEntrace.on_gameinit" &&
           m.entries[0].second.find(reason) != std::string::npos;
  };
  ASSERT_GE(until(refused), 0);
  frames(30);
  EXPECT_EQ(std::count_if(inbox_.begin(), inbox_.end(), refused), 1);
  EXPECT_LT(index(is("test", "started")), 0);
  const char* why = nullptr;
  EXPECT_EQ(gamemodule_game_state(module_, &why), GAMEMODULE_GAME_FAILED);
  ASSERT_NE(why, nullptr);
  EXPECT_NE(std::string(why).find(reason), std::string::npos) << why;

  unloadAndRunTheFirstGame();

  gamemodule_destroy(module_);
  gamemodule_settings settings = gamemodule_default_settings();
  settings.allow_native_imports = 1;
  module_ = gamemodule_create_with(&settings);
  ASSERT_NE(module_, nullptr);
  gamemodule_set_message_callback(module_, &record, &inbox_);
  frames(2);
  inbox_.clear();
  send(gameinit("game_native"));
  int started = until(is("test", "started"));
  ASSERT_GE(started, 0);
  EXPECT_EQ(inbox_[std::size_t(started)].value("game"), "native");
  EXPECT_EQ(inbox_[std::size_t(started)].value("pid"), std::to_string(getpid()));
  send(R"({"key":"gamemgr","method":"unload"})");
  frames(5);
  gamemodule_destroy(module_);
  module_ = gamemodule_create();  // as the fixture made it, for its tear-down
}

// A game that ends itself from script code: the tear-down waits until the script's call has
// returned, and the next game starts as after an "unload".
TEST_F(GameRoadTest, AGameThatClearsItselfFromScriptCodeSeesTheTearDownDoneAndItsDomainGoesAfterTheCall) {
  frames(2);
  send(gameinit("game_one"));
  ASSERT_GE(until(is("test", "started")), 0);
  log_.clear();
  send(R"({"key":"game","method":"quit"})");
  int quit = until(is("test", "quit"));
  ASSERT_GE(quit, 0);
  EXPECT_EQ(inbox_[std::size_t(quit)].value("manager"), "gone");
  EXPECT_EQ(inbox_[std::size_t(quit)].value("data"), "gone");
  EXPECT_EQ(inbox_[std::size_t(quit)].value("cleared"), "yes");
  frames(5);
  EXPECT_EQ(
      linesAmong({"GameClear of the first game", "Fendo ResourceManager CleanUp", "Fendo AppDomainManager CleanUp"}),
      (std::vector<std::string>{"GameClear of the first game", "Fendo ResourceManager CleanUp",
                                "Fendo AppDomainManager CleanUp"}));
  // No failure on the way (the next entry's start-up writes its path lines, "---...", at the
  // error level).
  for (const auto& e : log_.entries())
    if (e.type == engine::LogType::Error && e.message.rfind("---", 0) != 0) ADD_FAILURE() << e.message;

  inbox_.clear();
  send(gameinit("game_two"));
  int started = until(is("test", "started"));
  ASSERT_GE(started, 0);
  EXPECT_EQ(inbox_[std::size_t(started)].value("game"), "second");
}

// The sample game that ./run demo shows, at fixed 1/60 s frames: each of its own lines.
TEST_F(GameRoadTest, TheSampleGameSaysWhatItLoadedAndLetsGo) {
  frames(2);
  nlohmann::json init = {{"key", "gamemgr"}, {"method", "gameinit"}, {"userid", "u"}, {"path", SAMPLE_GAME}};
  send(init.dump());
  auto said = [&](const std::string& start) {
    return until([&](const Received& m) {
      return m.method == "uop_navite_log" && m.value("uLogHelloGame").rfind(start, 0) == 0;
    });
  };
  EXPECT_GE(said("GameStart: run "), 0);
  EXPECT_GE(said("UI template HelloPanel(Clone) is up with 2 children"), 0);
  EXPECT_GE(said("sprite star loaded"), 0);
  EXPECT_GE(said("a click sound plays"), 0);
  EXPECT_GE(said("banner image 64x16 loaded"), 0);
  EXPECT_GE(said("one second later: "), 0);
  EXPECT_GE(index(is("playerprefs", "setint")), 0);
  send(R"({"key":"gamemgr","method":"unload"})");
  EXPECT_GE(said("GameClear: letting go after "), 0);
}

}  // namespace
