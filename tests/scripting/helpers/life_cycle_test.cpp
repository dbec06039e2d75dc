// The life-cycle registry and destroyListener driven by a game script.
#include <gtest/gtest.h>

#include <string>

#include "module/framework/ky_quon_behaviour.h"
#include "module/shell/game_manager.h"
#include "scripting/binding/marshal_object.h"
#include "tests/scripting/helpers/helpers_fixture.h"

namespace helpers_testing {
namespace {

class LifeCycleScriptTest : public HelperScriptTest {
 protected:
  void TearDown() override {
    kyFramework::ky_QuonBehaviour::Clear();
    HelperScriptTest::TearDown();
  }
};

TEST_F(LifeCycleScriptTest, ScriptListenersHearTheComponentsOfTheirType) {
  // The type is set after Awake here, so Awake finds no listener of "card": the instance
  // registered under the empty type, and the broadcast of "card" still reaches it.
  EXPECT_EQ(script<std::string>("LifeCycle", "Registry"), "flip one 1|flip one 1");
}

TEST_F(LifeCycleScriptTest, DestroyCallbacksAddedFromScriptsRunInOrder) {
  engine::GameObject::Create("GameEntrance")->AddComponent<Manager::GameManager>();
  auto* watched = engine::GameObject::Create("watched");
  EXPECT_EQ(script<std::string>("LifeCycle", "Destroyed", watched), "2");
  engine::Object::Destroy(watched);
  step();
  EXPECT_EQ(script<std::string>("LifeCycle", "Heard"), "first|second");
}

}  // namespace
}  // namespace helpers_testing
