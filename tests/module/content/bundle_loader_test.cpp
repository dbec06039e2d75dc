// The bundle loader behind the resource manager: dependencies, shared loads, failures and
// their reports, and callbacks that throw.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/platform/device_info.h"
#include "module/framework/app_const.h"
#include "tests/module/content/content_fixture.h"

using namespace engine;
using content_testing::kRoot;

namespace {

// Adds a trace of bundle answers to the content fixture. Tests wait on the length of the trace,
// then check who was answered, with what and in which frame.
class BundleLoader : public content_testing::ResourceManagerTest {
 protected:
  std::vector<std::string> trace;
  // Builds a callback that appends one line, such as "deep:deep.ab@12" for a bundle answered in
  // frame 12, or "x:none/error@12" for a failure. Tests cut the line at '@' when the frame does
  // not matter. The callback holds this fixture's pointer, so it must not run after the test ends.
  BundleCallback record(const std::string& tag) {
    return [this, tag](AssetBundle* bundle, const std::string& error) {
      trace.push_back(tag + (bundle ? ":" + bundle->name() : ":none/" + error) + "@" +
                      std::to_string(player().frameCount()));
    };
  }
  // Asks the manager's own table, which can differ from the engine's list when a bundle is
  // unloaded directly.
  bool loaded(const std::string& name) { return presentBundle(*manager->loadedBundles(), name); }
};

TEST_F(BundleLoader, DependenciesLoadFirstAndASharedOneLoadsOnce) {
  initManifest();
  manager->AsyncLoadAssetBundle("deep", record("deep"));
  manager->AsyncLoadAssetBundle("ui/shared_a", record("a"));
  manager->AsyncLoadAssetBundle("ui/shared_b", record("b"));
  manager->AsyncLoadAssetBundle("deep.ab", record("deep2"));
  stepUntil([&] { return trace.size() == 4; });

  // deep.ab needs ui/icons.ab, which needs common.ab: they started in that order.
  for (const char* name : {"common.ab", "ui/icons.ab", "deep.ab", "ui/shared_a.ab", "ui/shared_b.ab"})
    EXPECT_EQ(linesWith("load asset:" + kRoot + name), 1) << name;
  // Gives the index of the first log entry with the text, or -1 when there is none. Since -1 would
  // count as earliest, the checks above first prove that each start line is in the log.
  auto at = [&](const std::string& text) {
    auto entries = log().entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].message.find(text) != std::string::npos) return int(i);
    return -1;
  };
  EXPECT_LT(at("load asset:" + kRoot + "common.ab"), at("load asset:" + kRoot + "ui/icons.ab"));
  EXPECT_LT(at("load asset:" + kRoot + "ui/icons.ab"), at("load asset:" + kRoot + "deep.ab"));
  // Nothing was loaded before its dependencies were in the table.
  EXPECT_LT(at(" load finish:file://" + kRoot + "ui/icons.ab"), at("load asset:" + kRoot + "deep.ab"));

  // Both requests for deep.ab were answered in request order, in the same pump.
  std::vector<std::string> deep;
  // The prefix matches both tags, "deep" and "deep2", and drops the answers for the shared
  // bundles.
  for (auto& t : trace)
    if (t.rfind("deep", 0) == 0) deep.push_back(t);
  ASSERT_EQ(deep.size(), 2u);
  EXPECT_EQ(deep[0].substr(0, deep[0].find('@')), "deep:deep.ab");
  EXPECT_EQ(deep[1].substr(0, deep[1].find('@')), "deep2:deep.ab");
  // What follows '@' is the frame number, so equal tails mean both callbacks ran in one frame.
  EXPECT_EQ(deep[0].substr(deep[0].find('@')), deep[1].substr(deep[1].find('@')));
  for (const char* name : {"common.ab", "ui/icons.ab", "deep.ab", "ui/shared_a.ab", "ui/shared_b.ab"})
    EXPECT_TRUE(loaded(name)) << name;
  // Finished loads must leave the pending table, or a later request for the same name would join a
  // load that is already over.
  EXPECT_TRUE(manager->download()->pending().empty());
}

TEST_F(BundleLoader, ALoadedBundleWithItsDependenciesAnswersAtOnce) {
  initManifest();
  manager->AsyncLoadAssetBundle("ui/icons", record("first"));
  stepUntil([&] { return trace.size() == 1; });
  manager->AsyncLoadAssetBundle("ui/icons", record("again"));
  ASSERT_EQ(trace.size(), 2u);  // before the call returned
  EXPECT_EQ(trace[1].substr(0, trace[1].find('@')), "again:ui/icons.ab");

  // A dependency the engine unloaded behind the table's back is loaded again.
  AssetBundle::FindLoaded("common.ab")->Unload(true);
  manager->AsyncLoadAssetBundle("ui/icons", record("stale"));
  // With common.ab gone, the table entry for ui/icons.ab is not enough for an immediate answer, so
  // the trace stays at two until frames have run.
  EXPECT_EQ(trace.size(), 2u);
  stepUntil([&] { return trace.size() == 3; });
  EXPECT_EQ(trace[2].substr(0, trace[2].find('@')), "stale:ui/icons.ab");
  EXPECT_TRUE(loaded("common.ab"));
}

TEST_F(BundleLoader, FailedBundlesAreReportedAndAnswerEveryCallbackWithNone) {
  initManifest();
  // The load-error report takes its game type and version from here: "7" turns up as
  // "Version:7,error:" in errorInfo.
  Manager::GameManager::GameData = kyFramework::Json{{"gameType", "pool"}, {"gameVersion", "7"}};
  // Each case pairs a requested name with the path and error type its report must carry. The path
  // is the root followed by the name as given, so "../common" is reported unresolved.
  struct Case {
    std::string request;
    std::string filePath;
    std::string errorType;
  } cases[] = {
      {"missing", "file://" + kRoot + "missing.ab", "2"},      // no file, not in the manifest
      {"corrupt", "file://" + kRoot + "corrupt.ab", "0"},      // listed, but damaged
      {"../common", "file://" + kRoot + "../common.ab", "2"},  // leaves the bundle root
      {"/etc/passwd", "file://" + kRoot + "/etc/passwd.ab", "2"},
  };
  for (auto& c : cases) {
    trace.clear();
    // Host messages are cleared for each case so that the report count below covers this request
    // alone. The engine log is kept, which works because the lines counted in it contain the
    // bundle name.
    host().clear();
    manager->AsyncLoadAssetBundle(c.request, record("x"));
    // The second request joins the load started by the first: two answers, but one report and one
    // log line.
    manager->AsyncLoadAssetBundle(c.request, record("y"));
    stepUntil([&] { return trace.size() == 2; });
    EXPECT_EQ(trace[0].substr(0, trace[0].find('@')), "x:none/error") << c.request;
    EXPECT_EQ(trace[1].substr(0, trace[1].find('@')), "y:none/error") << c.request;
    // Two more frames give a late or repeated report time to show up before the count.
    steps(2);
    auto reports = loadErrors();
    ASSERT_EQ(reports.size(), 1u) << c.request;
    EXPECT_EQ(reports[0].entries.size(), 4u);
    EXPECT_EQ(reports[0].entries[0].first, "errorInfo");
    EXPECT_EQ(value(reports[0], "errorInfo").rfind("Version:7,error:", 0), 0u) << value(reports[0], "errorInfo");
    EXPECT_EQ(value(reports[0], "filePath"), c.filePath);
    EXPECT_EQ(value(reports[0], "gameType"), "pool");
    EXPECT_EQ(value(reports[0], "errorType"), c.errorType) << c.request;
    EXPECT_EQ(linesWith("load bundle:" + manager->GetAbName(c.request) + " error, => "), 1);
  }
  // Nothing outside the root was read for the names that leave it.
  EXPECT_EQ(linesWith("load asset:" + kRoot + "../common.ab"), 0);
  // A failed bundle can be asked for again: a new load starts.
  manager->AsyncLoadAssetBundle("missing", record("retry"));
  // The four names above have all left the table, so the count is one, for the retry alone.
  EXPECT_EQ(manager->download()->pending().Count(), 1);
}

TEST_F(BundleLoader, ALinkInsideTheRootThatLeadsOutOfItIsRefused) {
  initManifest();
  // The process id in the name keeps test runs on the same machine out of each other's
  // directories, and remove_all clears what an earlier run may have left.
  const auto root = std::filesystem::temp_directory_path() / ("linked_root_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // The link stands inside the root; the bundle it points to stands outside.
  std::filesystem::create_symlink(kRoot + "common.ab", root / "common.ab");
  // Bundle names are appended directly to the root, so it has to end with a slash.
  AssetBundleDownloadInfo::AB_PATH = root.string() + "/";
  manager->AsyncLoadAssetBundle("common", record("linked"));
  stepUntil([&] { return trace.size() == 1; });
  EXPECT_EQ(trace[0].substr(0, trace[0].find('@')), "linked:none/error");
  EXPECT_GE(linesWith("leads out of the bundle root through a link"), 1);
  EXPECT_FALSE(loaded("common.ab"));
  AssetBundleDownloadInfo::AB_PATH = kRoot;
  // remove_all deletes the link itself and does not follow it, so the packed common.ab stays in
  // place for the other tests.
  std::filesystem::remove_all(root);
}

TEST_F(BundleLoader, DependantsOfAFailedDependencyAreAnsweredToo) {
  initManifest();
  manager->AsyncLoadAssetBundle("needs_corrupt", record("corrupt"));
  manager->AsyncLoadAssetBundle("needs_missing", record("missing"));
  stepUntil([&] { return trace.size() == 2; });
  // The two requests fail independently and may be answered in either order, so each answer is
  // searched for instead of read at a fixed index.
  EXPECT_NE(std::find_if(trace.begin(), trace.end(), [](auto& t) { return t.rfind("corrupt:none/error", 0) == 0; }),
            trace.end());
  EXPECT_NE(std::find_if(trace.begin(), trace.end(), [](auto& t) { return t.rfind("missing:none/error", 0) == 0; }),
            trace.end());
  EXPECT_TRUE(manager->download()->pending().empty());
  EXPECT_FALSE(loaded("needs_corrupt.ab"));
}

TEST_F(BundleLoader, ACallbackThatThrowsIsReportedAndTheOthersStillRun) {
  initManifest();
  manager->AsyncLoadAssetBundle("sound", record("before"));
  manager->AsyncLoadAssetBundle(
      "sound", [](AssetBundle*, const std::string&) { throw engine::InvalidOperationException("listener broke"); });
  manager->AsyncLoadAssetBundle("sound", record("after"));
  // Two entries are expected from three requests, because the throwing callback writes none. It
  // sits in the middle so that "after" proves the exception did not stop the loop over callbacks.
  stepUntil([&] { return trace.size() == 2; });
  EXPECT_EQ(trace[0].substr(0, trace[0].find('@')), "before:sound.ab");
  EXPECT_EQ(trace[1].substr(0, trace[1].find('@')), "after:sound.ab");
  EXPECT_EQ(linesWith("[sound.ab.OnDone]listener broke"), 1);
  EXPECT_TRUE(loaded("sound.ab"));
}

TEST_F(BundleLoader, BeforeTheManifestABundleHasNoDependenciesAndStartsAtTheNextPump) {
  manager->AsyncLoadAssetBundle("ui/icons", record("icons"));
  auto* info = manager->download()->pending().find("ui/icons.ab");
  ASSERT_NE(info, nullptr);
  // Without a manifest the dependencies are unset, which is not the same as an empty list: nothing
  // is known about them yet.
  EXPECT_FALSE((*info)->dependencies.has_value());
  EXPECT_FALSE((*info)->isDownloading);
  step();
  // The entry is read through a pointer into the pending table, so this check comes before the
  // frames in which the load finishes and the entry goes away.
  EXPECT_TRUE((*info)->isDownloading);
  stepUntil([&] { return trace.size() == 1; });
  // Without its dependency the sprite's texture reference finds nothing, but the bundle loads.
  EXPECT_EQ(trace[0].substr(0, trace[0].find('@')), "icons:ui/icons.ab");
}

TEST_F(BundleLoader, ABundleMissingFromTheDownloadedContentComesFromTheShippedCopy) {
  namespace fs = std::filesystem;
  const fs::path base = fs::temp_directory_path() / ("content-roots-" + std::to_string(::getpid()));
  engine::DeviceInfo device = engine::Device::desktopInfo();
  device.persistentDataPath = (base / "persistent").string();
  device.streamingAssetsPath = (base / "shipped").string();
  // The device paths must be replaced before InitPath runs, so that both content roots are worked
  // out inside the temporary tree.
  engine::Device::setInfo(device);
  AppConst::InitPath();
  const std::string shipped = *AppConst::StreamingAssetsABPath();
  const std::string persistent = *AppConst::PersistentDataABPath();
  fs::create_directories(shipped);
  fs::create_directories(persistent);
  fs::copy(kRoot, shipped, fs::copy_options::recursive);
  fs::copy_file(kRoot + "ab", persistent + "ab");  // only the manifest was downloaded

  // An empty root becomes the shipped one on the first load.
  AssetBundleDownloadInfo::AB_PATH.clear();
  manager->AsyncLoadAssetBundle("code", record("code"));
  stepUntil([&] { return trace.size() == 1; });
  EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, shipped);

  // From here the root is the downloaded content, which holds the manifest and nothing else. The
  // manifest must come from there, while sound.ab has to fall back to the shipped copy.
  AssetBundleDownloadInfo::AB_PATH = persistent;
  manager->InitABManifestData(nullptr);
  stepUntil([&] { return manager->isInit; });
  EXPECT_EQ(linesWith("load asset:" + persistent + "ab"), 1);
  manager->AsyncLoadAssetBundle("sound", record("sound"));
  stepUntil([&] { return trace.size() == 2; });
  EXPECT_EQ(trace[1].substr(0, trace[1].find('@')), "sound:sound.ab");
  EXPECT_EQ(linesWith(" load finish:file://" + shipped + "sound.ab"), 1);

  // The paths and device info are static and outlive the test, so they are put back before the
  // directories they name are removed.
  AppConst::ResetForTests();
  engine::Device::resetInfo();
  fs::remove_all(base);
}

}  // namespace
