#pragma once
// A player with the scheduler, the bridge and a recording host (the bridge fixture), the
// resource manager on an entry object, and the content root at the bundles packed for
// these tests.

#include <string>
#include <vector>

#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/framework/loger.h"
#include "module/shell/game_manager.h"
#include "tests/module/framework/bridge_fixture.h"

namespace content_testing {

inline const std::string kRoot = CONTENT_ROOT;

class ResourceManagerTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    AssetBundleDownloadInfo::AB_PATH = kRoot;
    Manager::GameManager::GameData.reset();
    Loger::isDebug = true;
    entry = engine::GameObject::Create("GameEntrance");
    manager = entry->AddComponent<Manager::ResourceManager>();
  }
  void TearDown() override {
    BridgeTest::TearDown();
    AssetBundleDownloadInfo::AB_PATH.clear();
    Manager::GameManager::GameData.reset();
  }

  // Frames until the condition holds; fails the test after a bound.
  template <class Condition>
  void stepUntil(Condition done, int maxFrames = 30) {
    for (int i = 0; i < maxFrames && !done(); ++i) step();
    ASSERT_TRUE(done());
  }
  void initManifest() {
    manager->InitABManifestData(nullptr);
    stepUntil([&] { return manager->isInit; });
    host().clear();
    log().clear();
  }
  std::vector<host::HostMessage> loadErrors() { return sent("pel", "uop_load_error"); }
  // Engine log lines (the host log echoes there too) that contain the text.
  int linesWith(const std::string& text) {
    int n = 0;
    for (auto& e : log().entries()) n += e.message.find(text) != std::string::npos;
    return n;
  }
  std::string value(const host::HostMessage& m, const std::string& key) {
    const std::string* v = m.find(key);
    return v ? *v : "(absent)";
  }

  engine::GameObject* entry = nullptr;
  Manager::ResourceManager* manager = nullptr;
};

}  // namespace content_testing
