#pragma once
// The scheduler, the bridge with a recording host and the resource manager, as the module's
// start scene has them, with the content root at the test game's bundles.

#include <string>

#include "engine/core/game_object.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/framework/loger.h"
#include "scripting/manager/app_domain_manager.h"
#include "tests/module/framework/bridge_fixture.h"

namespace manager_tests {

class AppDomainManagerTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    useRoot(CODE_ROOT);
    Loger::isDebug = true;
  }
  void TearDown() override {
    if (Manager::AppDomainManager::Existing()) Manager::AppDomainManager::Instance()->CleanUp();
    BridgeTest::TearDown();
    AssetBundleDownloadInfo::AB_PATH.clear();
  }

  // A resource manager reading the bundles under `root`, with its manifest loaded.
  void useRoot(const std::string& root) {
    AssetBundleDownloadInfo::AB_PATH = root;
    resources = engine::GameObject::Create("GameEntrance")->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    stepUntil([&] { return resources->isInit; });
    host().clear();
    log().clear();
  }

  template <class Condition>
  void stepUntil(Condition done, int maxFrames = 30) {
    for (int i = 0; i < maxFrames && !done(); ++i) step();
    ASSERT_TRUE(done());
  }

  Manager::AppDomainManager& manager() { return *Manager::AppDomainManager::Instance(); }
  // Init, InitCode and the frames until the game is loaded.
  void startGame() {
    manager().Init();
    manager().InitCode();
    stepUntil([&] { return manager().isInit; });
  }
  int linesWith(const std::string& text) {
    int n = 0;
    for (auto& entry : log().entries()) n += entry.message.find(text) != std::string::npos;
    return n;
  }

  Manager::ResourceManager* resources = nullptr;
};

}  // namespace manager_tests
