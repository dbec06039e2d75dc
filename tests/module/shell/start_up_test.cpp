// The start scene and the entry's creation step: the scene's three roots made by type name,
// the managers added in their order, what an earlier game left cleared, and the managers
// that need no host data prepared after the managers are there.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/core/game_object.h"
#include "module/content/resource_manager.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/shell/game_entrance.h"
#include "module/shell/game_manager.h"
#include "module/shell/start_scene.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

std::vector<std::string> componentTypes(const engine::GameObject& object) {
  std::vector<std::string> types;
  for (const auto& component : object.components()) types.push_back(component->typeName());
  return types;
}

TEST_F(ShellTest, TheStartSceneCarriesTheSchedulerTheBridgeAndTheEntryWithItsManagersInOrder) {
  ASSERT_TRUE(kyFramework::ky_update::ins.alive());
  ASSERT_TRUE(kyFramework::kyNative::ins.alive());
  ASSERT_TRUE(GameEntrance::ins.alive());
  EXPECT_EQ(kyFramework::ky_update::ins->gameObject()->name(), "ky_update");
  EXPECT_EQ(kyFramework::kyNative::ins->gameObject()->name(), "kyNative");

  engine::GameObject* entry = GameEntrance::ins->gameObject();
  EXPECT_EQ(entry->name(), "GameEntrance");
  EXPECT_EQ(componentTypes(*entry),
            (std::vector<std::string>{"Transform", "GameEntrance", "ResourceManager", "GameManager", "UIQuonManager",
                                      "AudioManager", "WaitForTimeManage", "InputManage", "ApplicationManager",
                                      "TextureManage"}));
  EXPECT_TRUE(Loger::isDebug);
  // The script host is asked for a fresh domain once the managers are on the object.
  EXPECT_EQ(scripts.calls, (std::vector<std::string>{"Init"}));
  // Nothing else goes to the host until it speaks.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ShellTest, TheBridgeAnnouncesItselfOnNativeAndPel) {
  shutDown();
  host().clear();
  engine::Player player;
  StartScene::Open();
  player.step(1.0f / 60);
  player.step(1.0f / 60);
  std::vector<std::pair<std::string, std::string>> starts;
  for (const auto& m : host().messages())
    if (m.method == "start") starts.emplace_back(m.key, m.method);
  EXPECT_EQ(starts, (std::vector<std::pair<std::string, std::string>>{{"native", "start"}, {"pel", "start"}}));
}

TEST_F(ShellTest, ANewEntryClearsWhatAnEarlierGameLeftAndKeepsTheLiveManagers) {
  auto* first = Manager::ResourceManager::Instance();
  ASSERT_NE(first, nullptr);
  engine::AssetBundle* left = engine::AssetBundle::LoadFromFile(kGames + "/game_a/ab/code.ab");
  ASSERT_NE(left, nullptr);
  engine::Ref<engine::AssetBundle> leftHandle(left);

  engine::GameObject::Create("GameEntrance")->AddComponent<GameEntrance>();
  step();

  EXPECT_FALSE(leftHandle.alive());
  // The managers that live keep their instance; the new object's duplicates removed
  // themselves.
  EXPECT_EQ(Manager::ResourceManager::Instance(), first);
  EXPECT_EQ(scripts.count("Init"), 2);
}

TEST_F(ShellTest, AnotherGameManagerRemovesItselfAndLeavesTheLiveGameAlone) {
  startGame();
  Manager::GameManager* live = Manager::GameManager::Instance();
  auto* second = engine::GameObject::Create("other")->AddComponent<Manager::GameManager>();
  engine::Ref<Manager::GameManager> secondHandle(second);
  steps(2);
  EXPECT_FALSE(secondHandle.alive());
  EXPECT_EQ(Manager::GameManager::Instance(), live);
  EXPECT_TRUE(Manager::GameManager::GameData.has_value());
  EXPECT_EQ(scripts.count("CleanUp"), 0);
  EXPECT_EQ(scripts.count("GameClear"), 0);
}

}  // namespace
}  // namespace shell_testing
