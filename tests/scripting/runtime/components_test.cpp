// Script components: classes derived from Engine.Behaviour hosted by the adaptor component.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "scripting/adaptors/quon_behaviour_adapter.h"
#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

// Hosts script behaviours on native game objects and checks which lifecycle calls reach them as
// frames are stepped. The component that the engine sees is an adaptor holding the script instance
// and forwarding the engine's calls to it. Results are read through a script probe, straight from
// a script field, or from the engine log.
class ComponentsTest : public ScriptTest {
 protected:
  template <class R, class... A>
  R probe(const char* name, A... args) {
    return callStatic<R>("ScriptTests.ComponentProbe", name, args...);
  }
};

TEST_F(ComponentsTest, ScriptComponentGetsAwakeStartAndUpdate) {
  engine::GameObject* host = engine::GameObject::Create("host");
  engine::Component* mover = probe<engine::Component*>("AddMover", host);
  ASSERT_NE(dynamic_cast<QuonBehaviourAdapter::Adaptor*>(mover), nullptr);
  // The numbers count Awake, Start and Update. Awake has run during the add, while the other two
  // wait for a frame.
  EXPECT_EQ(probe<std::string>("Counts", host), "1/0/0 at (0.0, 0.0, 0.0)");
  steps(3);
  // Start ran once over the three frames and Update ran three times, each moving the object up by
  // 1.
  EXPECT_EQ(probe<std::string>("Counts", host), "1/1/3 at (0.0, 3.0, 0.0)");
  EXPECT_TRUE(probe<bool>("FindsItself", host));
  EXPECT_EQ(static_cast<QuonBehaviourAdapter::Adaptor*>(mover)->ToString(), "ScriptTests.Mover");
}

TEST_F(ComponentsTest, ComponentWithoutStartIsUpdatedEveryFrame) {
  engine::GameObject* host = engine::GameObject::Create("host");
  auto* adaptor = static_cast<QuonBehaviourAdapter::Adaptor*>(probe<engine::Component*>("AddUpdateOnly", host));
  steps(4);
  scripting::DomainScope scope(domain());
  MonoObject* instance = adaptor->ILInstance();
  MonoClassField* updates = mono_class_get_field_from_name(mono_object_get_class(instance), "updates");
  int count = 0;
  // Mono copies the field's raw bytes into `count`, so the script field has to be a 32-bit int.
  mono_field_get_value(instance, updates, &count);
  EXPECT_EQ(count, 4);
}

TEST_F(ComponentsTest, ScriptFailureInUpdateIsLoggedWithItsStack) {
  engine::GameObject* host = engine::GameObject::Create("host");
  probe<void>("AddFaulty", host);
  step();
  auto errors = log().messages(engine::LogType::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("update failed"), std::string::npos) << errors.front();
  bool stackSeen = false;
  // The script stack is kept apart from the message, so the entries themselves are searched for
  // the method's name.
  for (const auto& entry : log().entries())
    if (entry.stack.find("ScriptTests.Faulty.Update") != std::string::npos) stackSeen = true;
  EXPECT_TRUE(stackSeen);
}

TEST_F(ComponentsTest, AdaptorAddedByNativeCodeSkipsAwakeForGood) {
  engine::GameObject* host = engine::GameObject::Create("host");
  auto* adaptor = host->AddComponent<QuonBehaviourAdapter::Adaptor>();
  {
    scripting::DomainScope scope(domain());
    // The adaptor was already added without a script instance, so the moment for Awake has passed.
    // Start and Update still reach the instance on the next frame, giving 0/1/1.
    adaptor->setILInstance(scripting::construct(scriptClass("ScriptTests.Mover")));
  }
  step();
  EXPECT_EQ(probe<std::string>("Counts", host), "0/1/1 at (0.0, 1.0, 0.0)");
}

}  // namespace
}  // namespace script_tests
