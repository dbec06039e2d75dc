// The script host's manager: the game's domain from "code.ab", its entry methods, and the
// domain's disposal.
#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "scripting/runtime/managed_string.h"
#include "tests/scripting/manager/manager_fixture.h"

namespace manager_tests {
namespace {

using Manager::AppDomainManager;

// Drives the manager from load to disposal. Init makes the domain, and InitCode starts a load that
// needs further frames before isInit is raised. Game methods are then reached by class and method
// name through GetHotfixFunc and Invoke. CleanUp, called from the test or by the script itself,
// ends the domain and the singleton. After that Existing shows that none is left, while manager()
// brings up a fresh one.
TEST_F(AppDomainManagerTest, LoadsTheGameFromItsBundleAndRunsItsEntry) {
  EXPECT_EQ(std::string(AppDomainManager::CODE_AB_NAME), "code.ab");
  EXPECT_EQ(std::string(AppDomainManager::CODE_ASSET_NAME), "HotFixProject");
  manager().Init();
  EXPECT_FALSE(manager().isStartInit);
  manager().InitCode();
  EXPECT_TRUE(manager().isStartInit);
  // InitCode raises only the started flag. The ready flag needs frames, so the test has to step
  // until it appears.
  EXPECT_FALSE(manager().isInit);
  stepUntil([&] { return manager().isInit; });
  EXPECT_EQ(linesWith("------------------------ Load Code Form AB"), 1);
  EXPECT_EQ(linesWith("[AppDomainManager._InitializeKelvane]Init Finish!"), 1);
  // Extra frames give a repeated finish message the chance to show up before the count of one is
  // taken.
  steps(3);
  int finishes = 0;
  for (const auto& entry : hostLog())
    if (const std::string* text = entry.find("uLogAppDomainManager._InitializeKelvane")) {
      EXPECT_EQ(*text, "Init Finish!");
      ++finishes;
    }
  EXPECT_EQ(finishes, 1);

  MonoMethod* start = manager().GetHotfixFunc("HotFixProject.Game", "GameStart");
  ASSERT_NE(start, nullptr);
  // Null is also what Invoke by name gives for a missing method, so the log line is what proves
  // that the call ran.
  EXPECT_EQ(manager().Invoke(start, nullptr, nullptr), nullptr);
  EXPECT_EQ(linesWith("GameStart 1"), 1);

  // Managed objects belong to the domain that is current when they are made, so the game's domain
  // is entered before the arguments are built.
  scripting::DomainScope scope(*manager().Appdomain());
  MonoArray* args = mono_array_new(scripting::currentMonoDomain(), mono_get_object_class(), 2);
  int a = 6, b = 7;
  // The argument array holds object references, so each int is boxed first. The script multiplies
  // 6 by 7 and the boxed result is unboxed to 42.
  mono_array_setref(args, 0, mono_value_box(scripting::currentMonoDomain(), mono_get_int32_class(), &a));
  mono_array_setref(args, 1, mono_value_box(scripting::currentMonoDomain(), mono_get_int32_class(), &b));
  MonoObject* product = manager().Invoke("HotFixProject.Game", "Multiply", nullptr, args);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(*static_cast<int*>(mono_object_unbox(product)), 42);
  EXPECT_EQ(scripting::toUtf8(
                reinterpret_cast<MonoString*>(manager().Invoke("HotFixProject.Game", "Text", nullptr, nullptr))),
            "from the game");
}

TEST_F(AppDomainManagerTest, MissingClassesAndMethods) {
  startGame();
  EXPECT_EQ(manager().GetHotfixFunc("HotFixProject.Game", "NoSuchMethod"), nullptr);
  EXPECT_NE(manager().GetHotfixFunc("HotFixProject.Entry", "Inherited"), nullptr);
  // A missing class throws from GetHotfixFunc where a missing method gives null. Invoke by name
  // answers null to both.
  EXPECT_THROW(manager().GetHotfixFunc("HotFixProject.Missing", "GameStart"), engine::KeyNotFoundException);
  EXPECT_EQ(manager().Invoke("HotFixProject.Missing", "GameStart", nullptr, nullptr), nullptr);
  EXPECT_EQ(manager().Invoke("HotFixProject.Game", "NoSuchMethod", nullptr, nullptr), nullptr);
  // Multiply takes two arguments: asked with none, it is not found.
  EXPECT_EQ(manager().Invoke("HotFixProject.Game", "Multiply", nullptr, nullptr), nullptr);
  // An exception raised inside the script is not turned into null; it reaches the caller as
  // ScriptException.
  EXPECT_THROW(manager().Invoke("HotFixProject.Game", "Fail", nullptr, nullptr), engine::ScriptException);
}

TEST_F(AppDomainManagerTest, InitTwiceReplacesTheDomainAndKeepsTheFlags) {
  startGame();
  // Holding the old domain keeps its object alive, so it can still be asked whether it was
  // unloaded after Init has replaced it.
  std::shared_ptr<scripting::Domain> first = manager().Appdomain();
  manager().Init();
  EXPECT_TRUE(first->unloaded());
  EXPECT_NE(manager().Appdomain(), first);
  // The flags describe the earlier load: isInit stays true although the new domain is empty, so it
  // does not promise that a class can be found.
  EXPECT_TRUE(manager().isInit);
  EXPECT_TRUE(manager().isStartInit);
  // The new domain has no game loaded.
  EXPECT_THROW(manager().GetHotfixFunc("HotFixProject.Game", "GameStart"), engine::KeyNotFoundException);
}

TEST_F(AppDomainManagerTest, ADomainDisposedByItsOwnScriptUnloadsAsTheCallReturns) {
  startGame();
  // A weak pointer, since a shared one would itself keep the domain alive and expired() could not
  // become true.
  std::weak_ptr<scripting::Domain> domain = manager().Appdomain();
  log().clear();
  EXPECT_EQ(manager().Invoke("HotFixProject.Game", "EndItself", nullptr, nullptr), nullptr);
  // The script goes on and logs after its own CleanUp, so the unload has to wait until the call
  // has returned.
  EXPECT_EQ(linesWith("still running after CleanUp: from the game"), 1);
  EXPECT_FALSE(AppDomainManager::Existing());
  EXPECT_TRUE(domain.expired());
  for (const auto& entry : log().entries()) EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

TEST_F(AppDomainManagerTest, ClearKeepsTheReadyFlag) {
  startGame();
  manager().Clear();
  EXPECT_TRUE(manager().isInit);
  EXPECT_FALSE(manager().isStartInit);
}

TEST_F(AppDomainManagerTest, CleanUpDisposesTheDomainAndTheSingleton) {
  startGame();
  // Kept so that unloaded() can be read once the manager has let go of the domain.
  std::shared_ptr<scripting::Domain> domain = manager().Appdomain();
  manager().CleanUp();
  EXPECT_EQ(linesWith("Fendo AppDomainManager CleanUp"), 1);
  EXPECT_TRUE(domain->unloaded());
  EXPECT_EQ(AppDomainManager::Existing(), nullptr);
  // This is a new manager with both flags down and no domain. Without one, GetHotfixFunc gives
  // null but Invoke by name throws.
  AppDomainManager& after = manager();
  EXPECT_FALSE(after.isInit);
  EXPECT_FALSE(after.isStartInit);
  EXPECT_EQ(after.GetHotfixFunc("HotFixProject.Game", "GameStart"), nullptr);
  EXPECT_THROW(after.Invoke("HotFixProject.Game", "GameStart", nullptr, nullptr), engine::NullReferenceException);
  // A manager that never had a domain cleans up quietly.
  after.CleanUp();
  // The count is two because the line is logged even when there was no domain to dispose.
  EXPECT_EQ(linesWith("Fendo AppDomainManager CleanUp"), 2);
}

TEST_F(AppDomainManagerTest, RegistersTheAdaptorsInOrder) {
  startGame();
  // Whole lists are compared, so a changed order fails as well as a missing name.
  EXPECT_EQ(manager().Appdomain()->adaptors(),
            (std::vector<std::string>{"Engine.Behaviour", "System.Collections.IEnumerator", "Google.Protobuf.IMessage",
                                      "Box2D.IContactListener"}));
}

TEST_F(AppDomainManagerTest, StartingTheLoadWithoutAResourceManagerFailsToTheCaller) {
  manager().Init();
  // Removed only after Init, so that the failure comes from InitCode's request.
  resources->CleanUp();
  ASSERT_FALSE(Manager::ResourceManager::Instance());
  EXPECT_THROW(manager().InitCode(), engine::NullReferenceException);
  // Marked started before the request that failed, as a missing asset leaves it.
  EXPECT_TRUE(manager().isStartInit);
  EXPECT_FALSE(manager().isInit);
}

// Calls BridgeTest::SetUp directly, passing over the setup of its immediate base, and then chooses
// NO_CODE_ROOT as the root to load from.
class MissingCodeTest : public AppDomainManagerTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    useRoot(NO_CODE_ROOT);
    Loger::isDebug = true;
  }
};

TEST_F(MissingCodeTest, MissingAssetLeavesTheLoadStarted) {
  manager().Init();
  manager().InitCode();
  // A fixed number of frames, because isInit never rises here and waiting for it would not end.
  steps(10);
  EXPECT_EQ(linesWith("Load code error !!!"), 1);
  EXPECT_TRUE(manager().isStartInit);
  EXPECT_FALSE(manager().isInit);
}

}  // namespace
}  // namespace manager_tests
