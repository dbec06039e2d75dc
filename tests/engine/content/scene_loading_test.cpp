/*
 * Loads and unloads scenes through SceneManager, both scenes registered in code and a scene packed
 * in a bundle. A load returns an operation that makes progress as frames are stepped, and the
 * tests look at it and at the objects found by name before and after each step. Single loads
 * replace what is open, additive ones leave it, and a bundle's scene is known while the bundle is
 * loaded.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/content/asset_bundle.h"
#include "engine/core/game_object.h"
#include "tests/engine/content/content_fixtures.h"

using namespace engine;

namespace {

class SceneLoading : public content_testing::ContentTest {
 protected:
  // A registered scene is a name and a function that creates its objects; "empty" creates none,
  // which suits tests that look just for what disappeared.
  SceneLoading() {
    SceneManager::RegisterScene("empty", [] {});
    SceneManager::RegisterScene("lobby", [] { GameObject::Create("LobbyRoot"); });
  }
};

TEST_F(SceneLoading, ASingleLoadReplacesTheOpenScenesButKeepsKeptObjects) {
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject::DontDestroyOnLoad(keeper);
  Ref<GameObject> old = GameObject::Create("Old");
  auto load = SceneManager::LoadSceneAsync("lobby");
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->isDone());
  step();
  ASSERT_TRUE(load->isDone());
  EXPECT_FALSE(old.alive());
  EXPECT_TRUE(keeper->alive());
  EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "lobby");
  // Objects created by the scene's function belong to the new scene, not to the one it replaced.
  EXPECT_EQ(GameObject::Find("LobbyRoot")->scene(), SceneManager::GetActiveScene().handle);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoading, ABundleSceneLoadsAdditivelyBehindItsActivationGate) {
  ASSERT_NE(AssetBundle::LoadFromFile(content_testing::fixture("scene/game.ab")), nullptr);
  Ref<GameObject> existing = GameObject::Create("Existing");
  const SceneHandle before = SceneManager::GetActiveScene().handle;

  auto load = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
  ASSERT_NE(load, nullptr);
  // With activation held back the load stops at 0.9 however many frames pass, and none of the
  // scene's objects can be found yet.
  load->allowSceneActivation = false;
  steps(3);
  EXPECT_FALSE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);

  load->allowSceneActivation = true;
  step();
  ASSERT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_TRUE(existing.alive());
  GameObject* root = GameObject::Find("GameRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(GameObject::Find("GameRoot/Board"), nullptr);
  EXPECT_NE(GameObject::Find("Hud"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load leaves the active scene as it was; the new objects still belong to the scene
  // "Game".
  EXPECT_EQ(SceneManager::GetActiveScene().handle, before);
  EXPECT_EQ(root->scene(), SceneManager::GetSceneByName("Game").handle);

  auto unload = SceneManager::UnloadSceneAsync("Game");
  ASSERT_NE(unload, nullptr);
  step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
  EXPECT_TRUE(existing.alive());
}

TEST_F(SceneLoading, AnUnknownSceneIsRefusedWithAnError) {
  // A refused load returns null instead of an operation, so callers have to check before waiting
  // on it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
  EXPECT_TRUE(log().contains("nowhere"));
  // The scene of a bundle that is not loaded is unknown too.
  EXPECT_FALSE(SceneManager::IsSceneKnown("Game"));
}

TEST_F(SceneLoading, LoadsCompleteOneAfterAnotherInTheOrderAsked) {
  auto first = SceneManager::LoadSceneAsync("lobby");
  auto second = SceneManager::LoadSceneAsync("empty");
  // One frame finishes the first load and leaves the second waiting, although both were asked for
  // before the step.
  step();
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  step();
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "empty");
  // The second single load has removed what the first one created.
  EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
}

}  // namespace
