// The life-cycle registry in the tear-down: emptied after the scheduler's tables and before
// the bridge's listeners, so a component still alive afterwards is out of every broadcast.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module/framework/ky_native.h"
#include "module/framework/ky_quon_behaviour.h"
#include "module/framework/ky_update.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Writes its name into a list when the last callback holding it is released.
struct Witness {
  std::string name;
  std::vector<std::string>* released;
  ~Witness() { released->push_back(name); }
};

TEST_F(ShellTest, TheLifeCycleRegistryIsEmptiedBetweenTheSchedulerAndTheBridge) {
  startGame();
  std::vector<std::string> released;
  auto witness = [&](const char* name) { return std::make_shared<Witness>(name, &released); };
  auto* kept = engine::GameObject::Create("kept");
  engine::GameObject::DontDestroyOnLoad(kept);
  kept->AddComponent<kyFramework::ky_QuonBehaviour>()->mType = "";
  {
    auto scheduled = witness("scheduler");
    kyFramework::ky_update::doUpdate(kyFramework::Key("probe"), [scheduled](float) {});
    auto registered = witness("registry");
    kyFramework::ky_QuonBehaviour::AddListener("", "Look", [registered](kyFramework::ky_QuonBehaviour*) {});
    auto listening = witness("bridge");
    kyFramework::kyNative::AddListener("probe", [listening](const kyFramework::Json&) {});
  }
  step();
  ASSERT_EQ(kyFramework::ky_QuonBehaviour::Instances("").size(), 1u);

  send(R"({"key":"gamemgr","method":"unload"})", 4);
  EXPECT_EQ(released, (std::vector<std::string>{"scheduler", "registry", "bridge"}));
  EXPECT_TRUE(kyFramework::ky_QuonBehaviour::Instances("").empty());

  // A listener registered afterwards hears the surviving component's own events, but no
  // broadcast reaches it.
  int heard = 0;
  kyFramework::ky_QuonBehaviour::AddListener("", "Look", [&](kyFramework::ky_QuonBehaviour*) { ++heard; });
  kyFramework::ky_QuonBehaviour::CallEvent("", "Look");
  EXPECT_EQ(heard, 0);
  kyFramework::ky_QuonBehaviour::CallEvent(kept->GetComponent<kyFramework::ky_QuonBehaviour>(), "Look");
  EXPECT_EQ(heard, 1);
  kyFramework::ky_QuonBehaviour::Clear();
}

}  // namespace
}  // namespace shell_testing
