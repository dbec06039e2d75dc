// An update cut off at random points: a child process (this test binary again) updates the
// content from a loopback server and is killed with SIGKILL at a random moment. After each
// kill a fresh start must choose a list whose every file is whole (the version it lists, or
// the one the cut-off update was bringing), and the next update must complete.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <random>

#include "module/content/version_manager.h"
#include "tests/module/content/version_fixture.h"

extern char** environ;

using namespace version_testing;
using Manager::VersionManager;

namespace {

constexpr const char* kChildData = "VERSION_CHILD_DATA";
constexpr const char* kChildShipped = "VERSION_CHILD_SHIPPED";
constexpr const char* kChildServer = "VERSION_CHILD_SERVER";

// The child: runs one update with the folders and server the parent gives, then exits.
class UpdateChild : public testing_support::EngineTest {};

TEST_F(UpdateChild, RunsOneUpdateWhenStartedByTheCrashTest) {
  if (!std::getenv(kChildData)) GTEST_SKIP() << "started only by the crash test";
  engine::DeviceInfo info = engine::Device::desktopInfo();
  info.persistentDataPath = std::getenv(kChildData);
  info.streamingAssetsPath = std::getenv(kChildShipped);
  engine::Device::setInfo(info);
  AppConst::InitPath();
  VersionManager::hot_url = std::getenv(kChildServer);
  Util::routineHost =
      engine::Ref<engine::Behaviour>(engine::GameObject::Create("GameManager")->AddComponent<RoutineHost>());
  bool ended = false;
  VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) { ended = !p || p->size() != 2; });
  for (int i = 0; i < 100000 && !ended; ++i) {
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  Util::routineHost = {};
  std::_Exit(0);
}

class CutOffUpdate : public VersionTest {
 protected:
  // Starts the child and kills it after `delay`; true when it was still running.
  bool runChildFor(std::chrono::microseconds delay, const std::string& serverUrl) {
    const std::string data = engine::Device::info().persistentDataPath;
    const std::string shippedRoot = engine::Device::info().streamingAssetsPath;
    std::vector<std::string> environment = {std::string(kChildData) + "=" + data,
                                            std::string(kChildShipped) + "=" + shippedRoot,
                                            std::string(kChildServer) + "=" + serverUrl};
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=UpdateChild.RunsOneUpdateWhenStartedByTheCrashTest";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    std::this_thread::sleep_for(delay);
    const bool running = ::kill(child, SIGKILL) == 0;
    int status = 0;
    ::waitpid(child, &status, 0);
    return running && WIFSIGNALED(status);
  }
};

TEST_F(CutOffUpdate, EveryKillLeavesContentTheNextStartReadsAndTheNextUpdateCompletes) {
  net_testing::HttpTestServer server;
  ContentServer site(server);
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));

  Files current;
  for (int i = 0; i < 24; ++i) current["f" + std::to_string(i) + ".ab"] = content("f" + std::to_string(i), 0, 12000);
  ship("100", current);
  int killedMidway = 0;
  for (int run = 1; run <= 20; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // A new game version: about half the files change.
    Files next = current;
    for (auto& [path, data] : next)
      if (random() % 2) data = content(path, run, 8000 + random() % 8000);
    const std::string version = std::to_string(100 + run);
    site.publish(run, version, next);
    for (auto& [path, data] : next)
      server.answer(site.fileUrlPath(run, path),
                    net_testing::Answer(200, data).withRanges().drip(2048, std::chrono::milliseconds(2)));

    killedMidway += runChildFor(std::chrono::microseconds(20000 + random() % 600000), site.hotUrl());

    // A fresh start chooses a list; each file it names is whole.
    VersionManager::ResetForTests();
    VersionManager::hot_url = site.hotUrl();
    bool chosen = false;
    VersionManager::Instance().LoadLocalConf([&] { chosen = true; });
    ASSERT_TRUE(stepUntil([&] { return chosen; }));
    for (const auto& [path, entry] : *VersionManager::_localConf->dicAB) {
      const std::string file =
          exists(AssetBundleDownloadInfo::AB_PATH + path) ? AssetBundleDownloadInfo::AB_PATH + path : shipped(path);
      const std::string md5 = md5Of(read(file));
      EXPECT_TRUE(md5 == entry.md5 || md5 == md5Of(next[path])) << path << " is not a whole version";
    }
    // The next update completes and leaves exactly the server's content.
    std::vector<VersionManager::Progress> reports;
    VersionManager::Instance().Init();
    VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) { reports.push_back(p); });
    ASSERT_TRUE(stepUntil([&] { return !reports.empty() && (!reports.back() || reports.back()->size() != 2); }));
    if (reports.back()) {
      EXPECT_EQ(*reports.back(), std::vector<float>{1.0f});
      EXPECT_EQ(read(persistent("files.txt")), listOf(version, next));
    } else {
      // Killed after the last file was saved and before the server's list was written: every
      // entry already matches, so there is nothing to update and the older version line stays.
      auto entries = [](const std::string& list) { return list.substr(list.find('\n')); };
      EXPECT_EQ(entries(read(persistent("files.txt"))), entries(listOf(version, next)));
    }
    for (const auto& [path, data] : next) {
      const std::string file = exists(persistent(path)) ? persistent(path) : shipped(path);
      EXPECT_EQ(md5Of(read(file)), md5Of(data)) << path;
    }
    current = next;
  }
  // Most kills land inside an update (the rest before it started or after it ended).
  EXPECT_GE(killedMidway, 10);
}

}  // namespace
