// ky_QuonBehaviour's registries (per type and event one listener, per type the live
// instances) and destroyListener, on real components and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/object_tree.h"
#include "module/framework/destroy_listener.h"
#include "module/framework/framework_component_types.h"
#include "module/framework/ky_quon_behaviour.h"
#include "module/shell/game_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using kyFramework::destroyListener;
using kyFramework::ky_QuonBehaviour;

class LifeCycleRegistry : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    ky_QuonBehaviour::Clear();
  }
  // An object of the type, built from a tree as scenes and templates are.
  ky_QuonBehaviour* make(const std::string& name, const std::string& type) {
    RegisterFrameworkComponentTypes();
    kyFramework::Json tree = {
        {"name", name},
        {"components", {{{"type", "ky_QuonBehaviour"}, {"properties", {{"mType", type}, {"mValue", {"v1", "v2"}}}}}}}};
    return engine::BuildObjectTree(tree, nullptr, engine::AssetResolver())->GetComponent<ky_QuonBehaviour>();
  }
  // A listener that writes "<event> <object>" for each call.
  ky_QuonBehaviour::Listener record(const std::string& event) {
    return [this, event](ky_QuonBehaviour* q) { calls.push_back(event + " " + q->gameObject()->name()); };
  }
  void listenToAll(const std::string& type) {
    for (const char* event : {"Awake", "Start", "Enable", "Disable", "Destroy"})
      ky_QuonBehaviour::AddListener(type, event, record(event));
  }
  std::vector<std::string> calls;
};

TEST_F(LifeCycleRegistry, EachInstanceReportsItsLifeCycleToTheListenersOfItsType) {
  listenToAll("enemy");
  ky_QuonBehaviour* a = make("a", "enemy");
  EXPECT_EQ(a->mType, "enemy");  // set from the tree before Awake
  EXPECT_EQ(a->mValue, (std::vector<std::string>{"v1", "v2"}));
  make("other", "friend");
  step();
  a->setEnabled(false);
  a->setEnabled(true);
  engine::Object::Destroy(a->gameObject());
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake a", "Enable a", "Start a", "Disable a", "Enable a", "Disable a",
                                             "Destroy a"}));
  EXPECT_TRUE(ky_QuonBehaviour::Instances("enemy").empty());

  // A listener set after an instance started is not called for it; later instances call it.
  calls.clear();
  ky_QuonBehaviour* b = make("b", "late");
  step();
  ky_QuonBehaviour::StartListener("late", record("Start"));
  make("c", "late");
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"Start c"}));

  // Replaced, removed per event and per type; case matters.
  calls.clear();
  ky_QuonBehaviour::AddListener("late", "Ping", record("first"));
  ky_QuonBehaviour::AddListener("late", "Ping", record("second"));
  ky_QuonBehaviour::CallEvent(b, "Ping");
  ky_QuonBehaviour::CallEvent(b, "ping");
  ky_QuonBehaviour::RemoveListener("late", "Ping");
  ky_QuonBehaviour::CallEvent(b, "Ping");
  ky_QuonBehaviour::AddListener("late", "Ping", record("third"));
  ky_QuonBehaviour::RemoveListener("late");
  ky_QuonBehaviour::RemoveListener("absent");
  ky_QuonBehaviour::RemoveListener("absent", "Ping");
  ky_QuonBehaviour::CallEvent(b, "Ping");
  ky_QuonBehaviour::AddListener("late", "Ping", nullptr);  // a listener of none counts as absent
  ky_QuonBehaviour::CallEvent(b, "Ping");
  ky_QuonBehaviour::CallEvent("late", "Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"second b"}));
}

TEST_F(LifeCycleRegistry, ABroadcastReachesEveryLiveInstanceOfEveryTypeInOrder) {
  make("a1", "A");
  make("b1", "B");
  make("a2", "A");
  ky_QuonBehaviour::AddListener("A", "E", record("E"));
  ky_QuonBehaviour::CallEvent("A", "E");
  EXPECT_EQ(calls, (std::vector<std::string>{"E a1", "E a2", "E b1"}));
  calls.clear();
  ky_QuonBehaviour::CallEvent("B", "E");  // no listener: nothing, no error
  ky_QuonBehaviour::CallEvent("C", "E");
  EXPECT_TRUE(calls.empty());

  // An instance whose type changed after Awake leaves its first entry behind; once it is
  // gone the broadcast passes over that entry.
  ky_QuonBehaviour* moved = make("moved", "A");
  moved->mType = "B";
  engine::Object::Destroy(moved->gameObject());
  step();
  ky_QuonBehaviour::CallEvent("A", "E");
  EXPECT_EQ(calls, (std::vector<std::string>{"E a1", "E a2", "E b1"}));
}

TEST_F(LifeCycleRegistry, ChangesMadeByAListenerDuringABroadcast) {
  make("a1", "A");
  make("b1", "B");
  // An instance added to a type whose list is still being walked is called as well.
  int made = 0;
  ky_QuonBehaviour::AddListener("A", "Grow", [&](ky_QuonBehaviour* q) {
    calls.push_back(q->gameObject()->name());
    if (made++ == 0) make("a2", "A");
  });
  ky_QuonBehaviour::CallEvent("A", "Grow");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1"}));

  // A new type ends the broadcast with an error after the current list.
  calls.clear();
  ky_QuonBehaviour::AddListener("A", "Spread", [&](ky_QuonBehaviour* q) {
    calls.push_back(q->gameObject()->name());
    if (calls.size() == 1) make("c1", "C");
  });
  EXPECT_THROW(ky_QuonBehaviour::CallEvent("A", "Spread"), engine::InvalidOperationException);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));

  // A listener removing itself, or emptying the registries, finishes the list it is in.
  calls.clear();
  ky_QuonBehaviour::AddListener("A", "Once", [&](ky_QuonBehaviour* q) {
    calls.push_back(q->gameObject()->name());
    ky_QuonBehaviour::RemoveListener("A", "Once");
  });
  ky_QuonBehaviour::CallEvent("A", "Once");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1", "c1"}));
  calls.clear();
  ky_QuonBehaviour::AddListener("A", "Stop", [&](ky_QuonBehaviour* q) {
    calls.push_back(q->gameObject()->name());
    ky_QuonBehaviour::Clear();
  });
  EXPECT_THROW(ky_QuonBehaviour::CallEvent("A", "Stop"), engine::InvalidOperationException);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));

  // A listener's failure is not caught: it ends the broadcast.
  calls.clear();
  make("f1", "A");
  make("f2", "A");
  ky_QuonBehaviour::AddListener("A", "Fail", [&](ky_QuonBehaviour* q) {
    calls.push_back(q->gameObject()->name());
    throw engine::ArgumentException("listener failed");
  });
  EXPECT_THROW(ky_QuonBehaviour::CallEvent("A", "Fail"), engine::ArgumentException);
  EXPECT_EQ(calls, (std::vector<std::string>{"f1"}));
}

class DestroyListenerTest : public testing_support::EngineTest {
 protected:
  void withGameManager() { engine::GameObject::Create("GameEntrance")->AddComponent<Manager::GameManager>(); }
  destroyListener::Callback say(const char* word) {
    return [this, word] { calls.push_back(word); };
  }
  std::vector<std::string> calls;
};

TEST_F(DestroyListenerTest, CallbacksRunInOrderWhenTheObjectGoesWhileAGameManagerLives) {
  withGameManager();
  auto* go = engine::GameObject::Create("watched");
  destroyListener::AddListener(go, say("first"));
  destroyListener::AddListener(go, say("second"));
  EXPECT_EQ(go->GetComponents<destroyListener>().size(), 1u);
  engine::Object::Destroy(go);
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  calls.clear();
  auto* replaced = engine::GameObject::Create("replaced");
  destroyListener::AddListener(replaced, say("first"));
  destroyListener::SetListener(replaced, say("only"));
  engine::Object::Destroy(replaced);
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"only"}));

  // Removing the component runs its callbacks once, as it goes; the object stays.
  calls.clear();
  auto* removed = engine::GameObject::Create("removed");
  destroyListener::AddListener(removed, say("once"));
  destroyListener::RemoveListener(removed);
  destroyListener::RemoveListener(engine::GameObject::Create("bare"));
  step();
  engine::Object::Destroy(removed);
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
}

TEST_F(DestroyListenerTest, NothingRunsWithoutALiveGameManager) {
  auto* go = engine::GameObject::Create("watched");
  destroyListener::AddListener(go, say("never"));
  engine::Object::Destroy(go);
  step();
  withGameManager();
  auto* later = engine::GameObject::Create("later");
  destroyListener::AddListener(later, say("never either"));
  engine::Object::Destroy(Manager::GameManager::Instance()->gameObject());
  engine::Object::Destroy(later);
  step();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
