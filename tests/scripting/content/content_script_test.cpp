// The resource manager's loaders, the delay helper and Util driven by a C# script
// (ContentScripts.dll) through the facade, with the manager on an entry object as start-up
// adds it. The script keeps what it saw as text; the test checks that and the engine side.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/texture2d.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/content/version_manager.h"
#include "module/framework/util.h"
#include "module/framework/wait_for_time_loop_manage.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_statics.h"
#include "tests/support/net/http_test_server.h"

namespace {

// Reads the whole assembly as raw bytes. A missing file throws with its path, so the test fails
// with a clear cause instead of loading an empty image.
std::vector<char> scriptAssembly() {
  std::ifstream in(CONTENT_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + CONTENT_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ContentScriptTest : public testing_support::BridgeTest {
 protected:
  // The bundle path is set before the manager is added, so it is in place for whatever the manager
  // loads first. The manager also serves as Util's routine host. The bytes are a function static:
  // the file is read once, while each test gets a new domain.
  void SetUp() override {
    BridgeTest::SetUp();
    AssetBundleDownloadInfo::AB_PATH = CONTENT_ROOT;
    entry = engine::GameObject::Create("GameEntrance");
    resources = entry->AddComponent<Manager::ResourceManager>();
    Util::routineHost = resources;
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("content script test");
    domain_->loadAssembly(bytes, "ContentScripts.dll");
  }

  // The base tear-down runs first, while the domain still exists, so objects that end with the
  // player can still reach their script side. The routine host and the bundle path are statics
  // that outlive the fixture, so they are cleared for the next test.
  void TearDown() override {
    BridgeTest::TearDown();
    domain_.reset();
    Util::routineHost = {};
    AssetBundleDownloadInfo::AB_PATH.clear();
  }

  // A static method of ContentTests.ContentScript.
  template <class R, class... A>
  R script(const char* name, A... args) {
    return testing_support::callScriptStatic<R>(*domain_, "ContentTests.ContentScript", name, args...);
  }

  // Runs frames until the condition holds; maxFrames bounds the wait, so an answer that never
  // comes fails the test instead of hanging it.
  template <class Condition>
  void stepUntil(Condition done, int maxFrames = 60) {
    testing_support::stepUntil([this] { step(); }, done, maxFrames);
  }

  // No callback is passed; the isInit flag tells when the manifest is in. Tests that load bundles
  // call this first.
  void loadManifest() {
    resources->InitABManifestData(nullptr);
    stepUntil([&] { return resources->isInit; });
  }

  // Plain pointers to engine objects that the fixture doesn't own; use them only between SetUp and
  // TearDown.
  engine::GameObject* entry = nullptr;
  Manager::ResourceManager* resources = nullptr;
  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(ContentScriptTest, BundleNamesFollowTheSuffixRuleAndTheManifest) {
  // The suffix is added with or without a manifest. Of the three answers after the names, two turn
  // True once it is loaded and the last stays False.
  EXPECT_EQ(script<std::string>("Names"), "A.ab b.ab False False False");
  loadManifest();
  EXPECT_EQ(script<std::string>("Names"), "A.ab b.ab True True False");
}

TEST_F(ContentScriptTest, AFailingBundleAnswersOnlyItsOwnCallback) {
  loadManifest();
  script<void>("LoadFromAFailingBundle");
  stepUntil([&] { return !script<std::string>("Seen").empty(); });
  // The extra frames give a second or late answer time to arrive; the exact comparison below would
  // then fail.
  steps(5);
  EXPECT_EQ(script<std::string>("Seen"), "failed bundle True [error]");
}

TEST_F(ContentScriptTest, SpritesAnAtlasAClipAndABundleAnswerTheScript) {
  loadManifest();
  script<void>("LoadAll");
  // Five answers: the missing asset answers with none, after its load-error report.
  stepUntil([&] {
    std::string seen = script<std::string>("Seen");
    // Each answer adds one ';' to the text, so five of them mean that nothing is still loading.
    return std::count(seen.begin(), seen.end(), ';') == 5;
  });
  std::string seen = script<std::string>("Seen");
  // Loads may finish in any order, so each text is looked for on its own and not at a fixed place.
  for (const char* expected : {"sprite Star 4x4 of 8x4", "atlas 2", "atlas sprite cancel at 4", "clip boom 800 8000",
                               "missing True", "bundle common.ab True []"})
    EXPECT_NE(seen.find(expected), std::string::npos) << expected << " in " << seen;

  auto reports = host().messages("pel", "uop_load_error");
  // Exactly one report: the loads that succeed must not send any.
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_TRUE(reports[0].find("errorType"));
  EXPECT_EQ(*reports[0].find("errorType"), "1");

  // A loaded bundle without missing dependencies answers inside the call.
  EXPECT_EQ(script<std::string>("LoadedBundleAtOnce"), "common.ab");

  // 8 × 4 RGBA pixels; Base64 comes in whole groups of four.
  auto* texture = engine::Texture2D::Create(8, 4);
  // The native helpers supply the first two numbers, so the script's results have to agree with
  // them and not with fixed constants.
  std::string expected = std::to_string(Util::GetRawTextureData(texture).size()) + " " +
                         std::to_string(Util::GetRuntimeMemorySizeLongTextureData(texture)) + " 0 8x4 True";
  engine::Object::DestroyImmediate(texture);
  EXPECT_EQ(script<std::string>("TextureMeasures"), expected);
}

TEST_F(ContentScriptTest, UtilAnglesAndRoutinesOnTheRoutineHost) {
  EXPECT_EQ(script<std::string>("Angles"), "90 0 0");

  ASSERT_TRUE(script<bool>("StartCounter"));
  steps(3);
  int counted = script<int>("Frames");
  // Only a lower bound, as the routine may also run once inside the call that starts it. The count
  // read here is what the later checks hold still against.
  EXPECT_GE(counted, 3);
  script<void>("StopCounter");
  steps(3);
  EXPECT_EQ(script<int>("Frames"), counted);

  // Without a routine host nothing starts.
  Util::routineHost = {};
  EXPECT_FALSE(script<bool>("StartCounter"));
  script<void>("StartPlainCounter");
  steps(2);
  // The count is unchanged, so neither way of starting a counter ran a frame without a host.
  EXPECT_EQ(script<int>("Frames"), counted);
}

TEST_F(ContentScriptTest, TheScriptStopsALoopThatNativeCodePlays) {
  auto* holder = engine::GameObject::Create("holder");
  ASSERT_TRUE(script<bool>("AddLoop", holder));
  auto* loop = holder->GetComponent<Manager::WaitForTimeLoopManage>();
  ASSERT_TRUE(loop);
  std::vector<std::string> ran;
  auto actions = std::make_shared<Manager::WaitForTimeLoopManage::ActionList>();
  // The name is captured by value because the loop variable changes on each pass; ran is shared by
  // reference and outlives the steps below.
  for (const char* name : {"a", "b", "c"}) actions->push_back([&ran, name] { ran.push_back(name); });
  loop->Play(1.0f, actions, [&] { ran.push_back("finish"); });
  // 15 steps of 0.1 s make 1.5 s: "a" runs at the start, "b" after 1 s, and "c" would be due at 2
  // s.
  steps(15, 0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  script<void>("StopLoop", holder);
  // Another 3 s would be enough for "c" and "finish", so an unchanged list shows that the stop
  // took effect.
  steps(30, 0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ContentScriptTest, TheGameVersionCheckAndTextFetchesAnswerTheScript) {
  // The script gets "null" back, yet the call has an effect: the number passed in becomes the
  // local version.
  EXPECT_EQ(script<std::string>("VersionCheck", std::int64_t(42)), "null");
  EXPECT_EQ(Manager::VersionManager::localGV, 42);

  net_testing::HttpTestServer server;
  server.answer("/notes.txt", {200, "version notes", "text/plain"});
  script<void>("LoadText", server.url("/notes.txt"));
  // The server was given no answer for this path, so the fetch ends in a 404.
  script<void>("LoadText", server.url("/missing.txt"));
  // The answers cross a real socket, which simulated frames don't speed up. Each pass therefore
  // also sleeps 1 ms, and 2000 passes allow at least two seconds.
  testing_support::stepUntil(
      [this] {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      },
      [&] {
        std::string seen = script<std::string>("Seen");
        // Each fetch writes its body in brackets, so two '[' mean both have answered, in whichever
        // order.
        return std::count(seen.begin(), seen.end(), '[') == 2;
      },
      2000);
  const std::string seen = script<std::string>("Seen");
  EXPECT_NE(seen.find("text ok [version notes]"), std::string::npos) << seen;
  EXPECT_NE(seen.find("text error HTTP/1.1 404 Not Found [not found]"), std::string::npos) << seen;
}

}  // namespace
