#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/scene/active_scene_changed.h"
#include "engine/scene/scene_manager.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/ui/load_scenes_manage.h"
#include "module/ui/scene_loader.h"
#include "tests/module/ui/ui_module_fixture.h"

namespace {

// Scene switching with the resource manager on the entry object and the bundles packed for
// these tests ("scene/hall.ab" holds the scene "Hall" with one root, "HallCanvas").
class SceneSwitching : public ui_module_testing::UiModuleTest {
 protected:
  void SetUp() override {
    UiModuleTest::SetUp();
    resources = startResourceManager();
    ASSERT_TRUE(resources->isInit);
    engine::SceneManager::RegisterScene("Lobby", [] { engine::GameObject::Create("LobbyRoot"); });
    log().clear();
  }
  void TearDown() override {
    UiModuleTest::TearDown();
    AssetBundleDownloadInfo::AB_PATH.clear();
  }

  // The callback captures the test object and must not be called after it is gone; the base
  // TearDown empties sceneLoader::onFinsh for that reason.
  LoadScenesManage::Finish record() {
    return [this](bool ok) { finished.push_back(ok ? "ok" : "failed"); };
  }
  // Checks the condition before the first step, so a condition already met costs no frame. Running
  // out of frames is not a failure in itself, so callers check the outcome afterwards.
  template <class Condition>
  int framesUntil(Condition done, int maxFrames = 30) {
    int frames = 0;
    while (!done() && frames < maxFrames) {
      step();
      ++frames;
    }
    return frames;
  }

  Manager::ResourceManager* resources = nullptr;
  std::vector<std::string> finished;
};

TEST_F(SceneSwitching, ARegisteredSceneIsShownAtOnceAndTheOthersHidden) {
  auto* main = engine::GameObject::Create("MainCanvas", true);
  auto* game = engine::GameObject::Create("GameCanvas", true);
  LoadScenesManage::AddCanvas("scene_main", main);
  LoadScenesManage::AddCanvas("scene_game", game);
  LoadScenesManage::LoadScene("scene_game", record(), "", nullptr);
  EXPECT_EQ(finished, (std::vector<std::string>{"ok"}));  // within the call
  EXPECT_FALSE(main->activeSelf());
  EXPECT_TRUE(game->activeSelf());
  EXPECT_TRUE(log().contains("============已经存在scence:scene_game"));
  EXPECT_EQ(LoadScenesManage::scene_anme, "scene_game");
}

TEST_F(SceneSwitching, AnUnregisteredSceneLoadsBesideTheOthersBehindTheActivationGate) {
  auto* main = makeRootCanvas();
  LoadScenesManage::LoadScene("Hall", record(), "scene_main", main);
  EXPECT_FALSE(main->activeSelf());
  EXPECT_EQ(LoadScenesManage::CanvasList.at("scene_main").unsafeGet(), main);
  EXPECT_TRUE(log().contains("============不存在scence:Hall"));
  EXPECT_TRUE(finished.empty());

  framesUntil([&] { return !finished.empty(); });
  EXPECT_EQ(finished, (std::vector<std::string>{"ok"}));
  // Finished at 0.9, before the scene is there: it activates in a later frame.
  EXPECT_TRUE(log().contains("还未加载并跳转完成！"));
  EXPECT_EQ(engine::GameObject::Find("HallCanvas"), nullptr);
  step();
  ASSERT_NE(engine::GameObject::Find("HallCanvas"), nullptr);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);            // beside the start scene
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "");  // an additive load stays aside

  // Back to the main canvas, which is registered now.
  LoadScenesManage::LoadScene("scene_main", record(), "", nullptr);
  EXPECT_TRUE(main->activeSelf());
}

TEST_F(SceneSwitching, ALoadThatCannotHappenNeverFinishes) {
  LoadScenesManage::LoadScene("Nowhere", record(), "", nullptr);  // no such bundle
  steps(10);
  EXPECT_TRUE(log().contains("============不存在scence:Nowhere"));
  EXPECT_FALSE(log().messages(engine::LogType::Warning).empty());  // the resource manager's
  EXPECT_TRUE(finished.empty());
}

TEST_F(SceneSwitching, TheRegistryNeverHandsOutADestroyedCanvas) {
  auto* gone = engine::GameObject::Create("OldHall", true);
  LoadScenesManage::AddCanvas("Hall", gone);
  engine::Object::DestroyImmediate(gone);
  // The dead entry counts as unregistered: the scene is loaded again.
  LoadScenesManage::LoadScene("Hall", record(), "", nullptr);
  EXPECT_FALSE(LoadScenesManage::CanvasList.ContainsKey("Hall"));
  framesUntil([&] { return !finished.empty(); });
  EXPECT_EQ(finished, (std::vector<std::string>{"ok"}));
}

TEST_F(SceneSwitching, ATakenOldKeyIsADuplicateKeyErrorBeforeAnythingLoads) {
  auto* first = engine::GameObject::Create("First", true);
  auto* second = engine::GameObject::Create("Second", true);
  LoadScenesManage::AddCanvas("scene_main", first);
  for (engine::GameObject* canvas : {second, first}) {  // another canvas, or the same one again
    SCOPED_TRACE(canvas->name());
    log().clear();
    EXPECT_THROW(LoadScenesManage::LoadScene("Hall", record(), "scene_main", canvas), engine::ArgumentException);
    EXPECT_FALSE(canvas->activeSelf());  // hidden before the add was refused
    EXPECT_EQ(LoadScenesManage::CanvasList.at("scene_main").unsafeGet(), first);
    EXPECT_EQ(LoadScenesManage::scene_anme, "Hall");
    EXPECT_FALSE(log().contains("============不存在scence:Hall"));
    steps(10);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(engine::GameObject::Find("HallCanvas"), nullptr);
  }
  EXPECT_FALSE(presentBundle(*resources->loadedBundles(), "scene/hall.ab"));
}

TEST_F(SceneSwitching, TheSceneLoaderReplacesTheScenesAndReportsTheActivation) {
  sceneLoader::LoadScene("Hall", record(), false);
  sceneLoader::LoadScene("Lobby", record(), true);  // before the first load: the last name counts
  // Two calls leave a single subscription to the scene change, though each adds its own loader
  // component to the scheduler's object.
  EXPECT_EQ(engine::ActiveSceneChanged::count(), 1);
  EXPECT_EQ(scheduler->gameObject()->GetComponents<sceneLoader>().size(), 2u);
  // The flag is shared like the scene name, so the second call's true replaces the first call's
  // false.
  EXPECT_TRUE(sceneLoader::Reserve);
  step();  // the loaders start, load and remove themselves
  EXPECT_TRUE(scheduler->gameObject()->GetComponents<sceneLoader>().empty());
  EXPECT_TRUE(log().contains("load_scene:Lobby"));
  framesUntil([&] { return !finished.empty(); });
  // Only the first report is compared; how many arrive is left open.
  EXPECT_EQ(finished.front(), "ok");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Lobby");

  // The callback stays: every later activation of that name reports again.
  finished.clear();
  engine::SceneManager::LoadScene("Lobby");
  step();
  EXPECT_EQ(finished, (std::vector<std::string>{"ok"}));
}

TEST_F(SceneSwitching, ASceneLoaderThatCannotLoadNeverReports) {
  sceneLoader::LoadScene("Unknown", record(), false);
  steps(3);
  EXPECT_TRUE(log().contains("Scene 'Unknown' couldn't be loaded"));
  EXPECT_TRUE(finished.empty());

}

TEST_F(SceneSwitching, ASceneLoaderWithoutASchedulerIsANullReferenceToItsCaller) {
  engine::Object::DestroyImmediate(scheduler->gameObject());
  EXPECT_THROW(sceneLoader::LoadScene("Lobby", record(), false), engine::NullReferenceException);
  EXPECT_EQ(sceneLoader::scene_anme, "Lobby");  // set before the loader is placed
  EXPECT_EQ(engine::ActiveSceneChanged::count(), 1);
  steps(3);
  EXPECT_TRUE(finished.empty());
  EXPECT_NE(engine::SceneManager::GetActiveScene().name, "Lobby");
}

TEST_F(SceneSwitching, AnUnregisteredSceneWithoutAResourceManagerIsANullReferenceToItsCaller) {
  auto* main = engine::GameObject::Create("MainCanvas", true);
  engine::Object::DestroyImmediate(resources);
  EXPECT_THROW(LoadScenesManage::LoadScene("Hall", record(), "scene_main", main), engine::NullReferenceException);
  EXPECT_FALSE(main->activeSelf());
  EXPECT_EQ(LoadScenesManage::CanvasList.at("scene_main").unsafeGet(), main);
  EXPECT_TRUE(log().contains("============不存在scence:Hall"));
  steps(5);
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(engine::GameObject::Find("HallCanvas"), nullptr);
}

TEST_F(SceneSwitching, ASceneThatNeverBecomesActiveNeverReports) {
  bool bundleIn = false;
  resources->LoadScene("Hall", [&](const std::optional<std::string>& name) { bundleIn = name.has_value(); });
  framesUntil([&] { return bundleIn; });
  ASSERT_TRUE(bundleIn);
  sceneLoader::LoadScene("Hall", record(), false);
  step();                                            // the loader asks for the scene
  engine::AssetBundle::UnloadAllAssetBundles(true);  // its bundle goes before it activates
  steps(10);
  EXPECT_TRUE(finished.empty());
  EXPECT_NE(engine::SceneManager::GetActiveScene().name, "Hall");
}

TEST_F(SceneSwitching, ALoaderPlacedInASceneLoadsItsOwnScene) {
  // A load through LoadScene subscribes and leaves its callback set.
  engine::SceneManager::RegisterScene("Garden", [] { engine::GameObject::Create("GardenRoot"); });
  sceneLoader::LoadScene("Garden", record(), false);
  framesUntil([&] { return !finished.empty(); });
  ASSERT_EQ(finished, (std::vector<std::string>{"ok"}));

  // The placed loader's own scene replaces the name, so its activation is the one reported.
  finished.clear();
  auto* placed = engine::GameObject::Create("Loader")->AddComponent<sceneLoader>();
  placed->scene = "Lobby";
  framesUntil([&] { return !finished.empty(); });
  EXPECT_EQ(sceneLoader::scene_anme, "Lobby");
  EXPECT_TRUE(log().contains("load_scene:Lobby"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Lobby");
  EXPECT_EQ(finished, (std::vector<std::string>{"ok"}));
}

}  // namespace
