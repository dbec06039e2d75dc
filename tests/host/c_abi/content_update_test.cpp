// Content updates through the C interface: the settings, the start and the state a host
// polls, against a content server on loopback.

#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/device_info.h"
#include "gamemodule/gamemodule.h"
#include "module/content/version_manager.h"
#include "module/framework/app_const.h"
#include "tests/module/content/version_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/net/http_test_server.h"

namespace {

using namespace version_testing;

class CAbiContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("c-abi-content-" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id could pass for installed content.
    std::filesystem::remove_all(root_);
    engine::DeviceInfo info = engine::Device::desktopInfo();
    info.persistentDataPath = (root_ / "data").string();
    info.streamingAssetsPath = (root_ / "shipped").string();
    // Set before the module is created, since its content paths come from this device info.
    engine::Device::setInfo(info);
    module_ = gamemodule_create();
    ASSERT_NE(module_, nullptr);
    frames(2);  // the entry sets the content paths
    const std::string shipped = *AppConst::StreamingAssetsABPath();
    std::filesystem::create_directories(shipped);
    // The path is used as a plain prefix, so it must end in a separator. The shipped list names no
    // files, so a.ab can only come from the server.
    std::ofstream(shipped + "files.txt") << listOf("1", {});
  }
  void TearDown() override {
    // The module ends first, while its paths and folders still exist.
    gamemodule_destroy(module_);
    engine::Device::resetInfo();
    std::filesystem::remove_all(root_);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) gamemodule_step(module_, 1.0f / 60);
  }
  int runUpdate() {
    // -100 marks an update that did not start, apart from the states the tests expect.
    if (!gamemodule_update_content(module_)) return -100;
    // The update advances while frames are stepped. After 5000 rounds, at least a second of
    // sleeping, the loop gives up and returns RUNNING, so a stuck update fails the test instead of
    // hanging it.
    for (int i = 0; i < 5000 && gamemodule_content_state(module_, nullptr, nullptr) == GAMEMODULE_CONTENT_RUNNING;
         ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return gamemodule_content_state(module_, nullptr, nullptr);
  }

  testing_support::LogCapture log_;
  std::filesystem::path root_;
  gamemodule* module_ = nullptr;
};

TEST_F(CAbiContent, AHostPointsTheModuleAtAServerAndPollsTheUpdate) {
  net_testing::HttpTestServer server;
  ContentServer site(server);
  TestKey key;
  const Files files{{"a.ab", content("a", 2, 50000)}};
  site.publish(3, "2", files, &key);

  EXPECT_EQ(gamemodule_content_state(module_, nullptr, nullptr), GAMEMODULE_CONTENT_IDLE);
  EXPECT_EQ(gamemodule_update_content(module_), 0);  // no server yet
  EXPECT_TRUE(log_.contains("no content server is set"));
  gamemodule_set_content_server(module_, site.hotUrl().c_str());
  // Text that is no key is refused on the spot; a well-formed but wrong key shows only when the
  // list is checked.
  EXPECT_EQ(gamemodule_set_content_key(module_, "not a key"), 0);
  EXPECT_EQ(gamemodule_set_content_key(module_, TestKey().publicBase64.c_str()), 1);  // another key: refused list
  EXPECT_EQ(runUpdate(), GAMEMODULE_CONTENT_FAILED);
  // The list is refused before any file it names is requested.
  EXPECT_EQ(site.fileRequests(), 0);

  // The failure is not final: the same module can update once it has the right key.
  ASSERT_EQ(gamemodule_set_content_key(module_, key.publicBase64.c_str()), 1);
  EXPECT_EQ(runUpdate(), GAMEMODULE_CONTENT_UPDATED);
  float done = 0.0f, total = 0.0f;
  gamemodule_content_state(module_, &done, &total);
  // Progress is counted in units of 1024 bytes: 50000 / 1024 is about 48.83.
  EXPECT_NEAR(total, 50000.0f / 1024.0f, 0.01f);
  EXPECT_NEAR(done, total, 0.01f);
  std::ifstream in(*AppConst::PersistentDataABPath() + "a.ab", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), files.at("a.ab"));
  // The installed content now matches the server, so a further run ends without an update.
  EXPECT_EQ(runUpdate(), GAMEMODULE_CONTENT_UP_TO_DATE);
}

}  // namespace
