/*
 * Follows reports of a changed active scene from subscription to delivery. Loading a scene or
 * setting the active one only requests the change; handlers hear of it during the next step(), so
 * each test steps before it looks at what was heard. The log records the tag, the old and new
 * scene names, and whether the old scene is still loaded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/active_scene_changed.h"
#include "tests/support/engine_fixture.h"

using engine::ActiveSceneChanged;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

class ActiveSceneChanges : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    SceneManager::RegisterScene("Lobby", [] { engine::GameObject::Create("LobbyRoot"); });
    SceneManager::RegisterScene("Table", [] { engine::GameObject::Create("TableRoot"); });
  }
  void listen(const void* key, const std::string& tag) {
    ActiveSceneChanged::Add(key, [this, tag](const engine::Scene& a, const engine::Scene& b) {
      heard.push_back(tag + ":" + a.name + ">" + b.name + (a.isLoaded ? "" : " (gone)"));
    });
  }
  std::vector<std::string> heard;
  // Only the addresses serve, as distinct subscription keys; the values are not read.
  int first = 0, second = 0;
};

TEST_F(ActiveSceneChanges, SingleLoadsAndSetActiveSceneAreHeardOnceAtAFrameStart) {
  listen(&first, "a");
  listen(&first, "a");  // again under the same key: still one subscription
  EXPECT_EQ(ActiveSceneChanged::count(), 1);

  SceneManager::LoadScene("Lobby");
  EXPECT_TRUE(heard.empty());
  step();
  // Before the first load there is no named active scene, hence the empty name and the "(gone)"
  // mark.
  EXPECT_EQ(heard, (std::vector<std::string>{"a:>Lobby (gone)"}));

  SceneManager::LoadScene("Table", LoadSceneMode::Additive);  // beside it: not active
  step();
  EXPECT_EQ(heard.size(), 1u);
  SceneManager::SetActiveScene(SceneManager::GetSceneByName("Table"));
  step();
  // Lobby stays loaded beside Table, so the mark is missing here.
  EXPECT_EQ(heard.back(), "a:Lobby>Table");

  EXPECT_TRUE(ActiveSceneChanged::Remove(&first));
  EXPECT_FALSE(ActiveSceneChanged::Remove(&first));
  SceneManager::LoadScene("Lobby");
  step();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ActiveSceneChanges, AHandlerThatThrowsDoesNotStopTheOthers) {
  // Subscribed ahead of the working handler, whose report must still arrive.
  ActiveSceneChanged::Add(
      &first, [](const engine::Scene&, const engine::Scene&) { throw std::runtime_error("listener broke"); });
  listen(&second, "b");
  SceneManager::LoadScene("Lobby");
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"b:>Lobby (gone)"}));
  EXPECT_TRUE(log().contains("listener broke"));
}

}  // namespace
