// The script host's development loader: the game's assembly and its symbol file fetched from
// the shipped code folder, then loaded with its symbols.
#include <gtest/gtest.h>

#include <mono/metadata/object.h>

#include "engine/platform/device_info.h"
#include "module/framework/app_const.h"
#include "scripting/runtime/managed_string.h"
#include "tests/scripting/manager/manager_fixture.h"

namespace Manager {

// Runs the manager's _LoadHotFixAssembly routine on the frame scheduler and checks the log, the
// flags and the symbol bytes it leaves behind. The probe gives the tests that routine and the
// member p. Each test first points the device paths at a prepared folder with shipFrom, because
// the loader takes its files from there. Then runLoader makes a domain and steps frames until the
// routine ends, whether it succeeded or failed. The last test starts the routine by hand so that
// it can dispose the manager in between.
struct AppDomainManagerProbe {
  static engine::Routine loadHotFixAssembly(AppDomainManager& manager) { return manager._LoadHotFixAssembly(); }
  static const std::optional<std::vector<char>>& symbols(const AppDomainManager& manager) { return manager.p; }
};

}  // namespace Manager

namespace manager_tests {
namespace {

using Manager::AppDomainManagerProbe;

class DevLoaderTest : public AppDomainManagerTest {
 protected:
  // Device info and the paths made from it are static, so they are restored once the base fixture
  // has finished.
  void TearDown() override {
    AppDomainManagerTest::TearDown();
    engine::Device::resetInfo();
    AppConst::ResetForTests();
  }

  // The shipped content folder at `root`: the code path becomes <root>/ANDROID/ab/.
  void shipFrom(const std::string& root) {
    engine::DeviceInfo info;
    info.streamingAssetsPath = root;
    info.persistentDataPath = root;
    engine::Device::setInfo(info);
    // Must follow setInfo, since the code path is worked out from the device info. Clearing the
    // log afterwards lets the tests count only the loader's lines.
    AppConst::InitPath();
    log().clear();
  }

  // Starts the loader on the scheduler and runs frames until it has ended.
  void runLoader() {
    manager().Init();
    engine::RoutineHandle loader = resources->StartCoroutine(AppDomainManagerProbe::loadHotFixAssembly(manager()));
    stepUntil([&] { return !loader.running(); });
  }

  // Needs a loaded game. The returned stack text names Game.cs with a line only if the runtime was
  // given symbols, so the tests look for that name both ways.
  std::string where() {
    MonoObject* text = manager().Invoke("HotFixProject.Game", "Where", nullptr, nullptr);
    return scripting::toUtf8(reinterpret_cast<MonoString*>(text));
  }
};

TEST_F(DevLoaderTest, LoadsTheAssemblyWithItsSymbolsAndRunsItsEntry) {
  shipFrom(DEV_CODE_ROOT "with_symbols");
  runLoader();
  const std::string codePath = std::string(DEV_CODE_ROOT) + "with_symbols/ANDROID/ab/";
  EXPECT_EQ(linesWith("------------------------ code path " + codePath + "HotFixProject.dll"), 1);
  EXPECT_EQ(linesWith("load code error"), 0);
  EXPECT_EQ(linesWith("load pdb error"), 0);
  EXPECT_EQ(linesWith("[AppDomainManager._InitializeKelvane]Init Finish!"), 1);
  ASSERT_TRUE(manager().isInit);
  // The routine was started directly and not through InitCode, so the started flag stays down even
  // though the load finished.
  EXPECT_FALSE(manager().isStartInit);
  EXPECT_TRUE(manager().loadFailure().empty());

  MonoMethod* start = manager().GetHotfixFunc("HotFixProject.Game", "GameStart");
  ASSERT_NE(start, nullptr);
  manager().Invoke(start, nullptr, nullptr);
  EXPECT_EQ(linesWith("GameStart 1"), 1);
  // The symbols reached the runtime: the script's stack names its source file and line.
  EXPECT_NE(where().find("Game.cs:"), std::string::npos) << where();
}

TEST_F(DevLoaderTest, AMissingSymbolFileIsLoggedAndTheGameLoadsWithoutIt) {
  shipFrom(DEV_CODE_ROOT "without_symbols");
  runLoader();
  EXPECT_EQ(linesWith("-------------------- load pdb error !!! "), 1);
  EXPECT_EQ(linesWith("load code error"), 0);
  ASSERT_TRUE(manager().isInit);
  // A failed symbol fetch leaves an empty byte list, not an absent value, and the assembly is then
  // loaded without symbols.
  ASSERT_TRUE(AppDomainManagerProbe::symbols(manager()).has_value());
  EXPECT_TRUE(AppDomainManagerProbe::symbols(manager())->empty());
  EXPECT_NE(manager().GetHotfixFunc("HotFixProject.Game", "GameStart"), nullptr);
  EXPECT_EQ(where().find("Game.cs:"), std::string::npos) << where();
}

TEST_F(DevLoaderTest, AMissingAssemblyLogsBothFetchesAndFailsTheLoad) {
  shipFrom(DEV_CODE_ROOT "nothing_here");
  runLoader();
  EXPECT_EQ(linesWith("-------------------- load code error !!! "), 1);
  // The symbol file is fetched even after the assembly was not found, so both errors appear. The
  // load itself then fails, with its reason kept in loadFailure and logged once.
  EXPECT_EQ(linesWith("-------------------- load pdb error !!! "), 1);
  EXPECT_FALSE(manager().isInit);
  EXPECT_NE(manager().loadFailure().find("no usable bytes"), std::string::npos) << manager().loadFailure();
  EXPECT_EQ(linesWith("no usable bytes"), 1);
  EXPECT_EQ(linesWith("Init Finish!"), 0);
}

TEST_F(DevLoaderTest, ACleanUpWhileTheFilesAreFetchedFailsTheLoadForWantOfADomain) {
  shipFrom(DEV_CODE_ROOT "with_symbols");
  manager().Init();
  // Weak, so that the test watches the manager's lifetime without prolonging it.
  std::weak_ptr<Manager::AppDomainManager> first = Manager::AppDomainManager::Instance();
  engine::RoutineHandle loader = resources->StartCoroutine(AppDomainManagerProbe::loadHotFixAssembly(manager()));
  // The fetch must still be under way here, or the CleanUp would come too late to matter.
  ASSERT_TRUE(loader.running());
  manager().CleanUp();
  // The routine keeps its manager until it ends; the singleton is gone at once.
  EXPECT_FALSE(first.expired());
  EXPECT_EQ(Manager::AppDomainManager::Existing(), nullptr);
  // Waits on the handle alone: calling manager() would create a new singleton and spoil the last
  // check.
  stepUntil([&] { return !loader.running(); });
  // When the routine resumes, its manager is alive but has no domain, so it ends in a null
  // reference error and logs no finish.
  EXPECT_EQ(linesWith("Object reference not set to an instance of an object"), 1);
  EXPECT_EQ(linesWith("Init Finish!"), 0);
  EXPECT_EQ(Manager::AppDomainManager::Existing(), nullptr);
}

}  // namespace
}  // namespace manager_tests
