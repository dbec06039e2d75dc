// The create-time settings of the C interface: what is refused, and where what is taken goes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/audio_system.h"
#include "engine/content/builtin_text.h"
#include "engine/content/content_service.h"
#include "engine/core/debug.h"
#include "engine/image/image_limits.h"
#include "engine/platform/device_info.h"
#include "gamemodule/gamemodule.h"
#include "module/content/texture_manage.h"
#include "scripting/manager/app_domain_manager.h"
#include "scripting/runtime/facade_location.h"
#include "scripting/runtime/mono_runtime.h"
#include "tests/support/log_capture.h"

namespace {

// Copies the message, so lines can be checked after the module has ended.
struct Line {
  int level;
  std::string message;
};

// The user pointer is the test's vector, which must live as long as the callback can be called.
void keepLine(void* user, int level, const char* message, const char* /*stack*/) {
  static_cast<std::vector<Line>*>(user)->push_back({level, message});
}

bool received(const std::vector<Line>& lines, int level, const std::string& message) {
  for (const auto& line : lines)
    if (line.level == level && line.message == message) return true;
  return false;
}

class SettingsTest : public ::testing::Test {
 protected:
  // Settings land in process-wide state that outlives a module, so it is put back for the next
  // test. No module is destroyed here: each test ends its own.
  void TearDown() override {
    engine::Device::resetInfo();
    engine::AudioSystem::SetDefaultSettings({});
    Manager::AppDomainManager::AllowNativeImports = false;
    // The limit for decoded images is held in two places, here and in the engine, and both must go
    // back to the same default.
    TextureManage::imageLimits.maxDecodedBytes = engine::ImageLimits{}.maxDecodedBytes;
    engine::SetDecodedImageByteLimit(engine::ImageLimits{}.maxDecodedBytes);
    engine::ContentService::SetTextureMemoryLimit(engine::ContentService::kDefaultTextureMemoryLimit);
  }
  testing_support::LogCapture log_;
};

TEST_F(SettingsTest, TheVersionCallAnswersTheHeadersVersion) {
  // The function answers for the library, the macro for the header this test was compiled with;
  // they differ when the two do not belong together.
  EXPECT_EQ(gamemodule_version(), GAMEMODULE_VERSION);
  EXPECT_STREQ(gamemodule_version_text(), GAMEMODULE_VERSION_TEXT);
}

// One way to spoil valid settings, with a piece of the log line that must name the cause.
struct Refusal {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*spoil)(gamemodule_settings&);
  const char* reason;
};

TEST_F(SettingsTest, RefusedSettingsMakeNoModuleAndSayWhy) {
  // Each entry breaks one field. The size tells the library which struct the host was compiled
  // with, so one that is sizeof(int) short is refused. Levels are tried just outside both ends: -1
  // and GAMEMODULE_LOG_NONE + 1, which is 4. NaN needs its own entry because it compares false
  // with everything, so a check for "less than 0" alone would let it through.
  const Refusal refusals[] = {
      {"an older struct", [](gamemodule_settings& s) { s.size -= sizeof(int); }, "the settings' size"},
      {"an unknown audio output", [](gamemodule_settings& s) { s.audio_output = 2; }, "unknown audio output 2"},
      {"a level below info", [](gamemodule_settings& s) { s.log_level = -1; }, "unknown log level -1"},
      {"a level above none", [](gamemodule_settings& s) { s.log_level = GAMEMODULE_LOG_NONE + 1; },
       "unknown log level 4"},
      {"native imports neither allowed nor refused", [](gamemodule_settings& s) { s.allow_native_imports = 2; },
       "allow_native_imports is 0 or 1, not 2"},
      {"no room for an image", [](gamemodule_settings& s) { s.max_image_decoded_bytes = 0; },
       "max_image_decoded_bytes is at least 1, not 0"},
      {"a negative texture limit", [](gamemodule_settings& s) { s.max_texture_bytes = -1; },
       "max_texture_bytes is at least 1, not -1"},
      {"a negative script time limit", [](gamemodule_settings& s) { s.script_time_limit = -1; },
       "the script time limit must be 0 or a positive number of seconds"},
      {"a script time limit that is no number", [](gamemodule_settings& s) { s.script_time_limit = std::nan(""); },
       "the script time limit must be 0 or a positive number of seconds"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    // Otherwise a reason logged for an earlier entry could satisfy this one; two entries share the
    // same text.
    log_.clear();
    // Fresh defaults each round, so the spoilt field is the only possible cause of the refusal.
    gamemodule_settings settings = gamemodule_default_settings();
    refusal.spoil(settings);
    EXPECT_EQ(gamemodule_create_with(&settings), nullptr);
    EXPECT_TRUE(log_.contains(refusal.reason));
  }
  // Nothing of a refused creation stays behind.
  gamemodule* module = gamemodule_create_with(nullptr);
  // Null settings mean the defaults. As only one module can live at a time, this creation would
  // fail if a refused one had left a module behind.
  ASSERT_NE(module, nullptr);
  gamemodule_destroy(module);
}

TEST_F(SettingsTest, TheLogCallbackGetsItsLevelAndAboveWhileTheModuleLives) {
  std::vector<Line> lines;
  gamemodule_settings settings = gamemodule_default_settings();
  settings.log_callback = &keepLine;
  // Declared before the module is made and alive until the test ends, so even a late call would
  // write into a living vector and show up in the checks.
  settings.log_user = &lines;
  settings.log_level = GAMEMODULE_LOG_WARNING;
  gamemodule* module = gamemodule_create_with(&settings);
  ASSERT_NE(module, nullptr);
  // Logged before the first step: the callback works from creation on.
  engine::Debug::Log("an info line");
  engine::Debug::LogWarning("a warning line");
  engine::Debug::LogError("an error line");
  gamemodule_step(module, 1.0f / 60);
  gamemodule_destroy(module);
  // Goes out after the destroy, when the callback must no longer be called.
  engine::Debug::LogError("a line after the module ended");

  EXPECT_FALSE(received(lines, GAMEMODULE_LOG_INFO, "an info line"));
  EXPECT_TRUE(received(lines, GAMEMODULE_LOG_WARNING, "a warning line"));
  EXPECT_TRUE(received(lines, GAMEMODULE_LOG_ERROR, "an error line"));
  EXPECT_FALSE(received(lines, GAMEMODULE_LOG_ERROR, "a line after the module ended"));
  // Covers the module's own lines as well as the three logged above.
  for (const auto& line : lines) EXPECT_GE(line.level, GAMEMODULE_LOG_WARNING) << line.message;
}

TEST_F(SettingsTest, RootsAndAudioOutputAreTakenWithRelativePathsMadeAbsolute) {
  gamemodule_settings settings = gamemodule_default_settings();
  // A relative path is resolved against the working directory of the process.
  settings.content_root = "shipped/content";
  // The ".." is folded away in the text, giving /tmp/data; the test creates neither folder.
  settings.persistent_data_path = "/tmp/gamemodule-settings-test/../data";
  settings.audio_output = GAMEMODULE_AUDIO_DEVICE;
  gamemodule* module = gamemodule_create_with(&settings);
  ASSERT_NE(module, nullptr);
  const auto device = engine::Device::info();
  EXPECT_EQ(device.streamingAssetsPath, (std::filesystem::current_path() / "shipped/content").string());
  EXPECT_EQ(device.persistentDataPath, "/tmp/data");
  EXPECT_EQ(engine::AudioSystem::DefaultSettings().output, engine::AudioSettings::Output::Device);
  gamemodule_destroy(module);
}

TEST_F(SettingsTest, TrustAndMemoryLimitsReachTheirOwnersAndEveryModuleStartsFromItsOwn) {
  gamemodule_settings settings = gamemodule_default_settings();
  EXPECT_EQ(settings.allow_native_imports, 0);
  // 256 << 20 is 268435456 bytes, 256 MiB; the texture default below is 1 << 30, 1 GiB.
  EXPECT_EQ(settings.max_image_decoded_bytes, std::int64_t(256) << 20);
  EXPECT_EQ(settings.max_texture_bytes, std::int64_t(1) << 30);
  settings.allow_native_imports = 1;
  settings.max_image_decoded_bytes = 1 << 20;
  // 8 << 30 is 8589934592, more than 32 bits hold. The shift is done in 64 bits, and a limit cut
  // to 32 bits anywhere on its way would fail the check below.
  settings.max_texture_bytes = std::int64_t(8) << 30;
  gamemodule* module = gamemodule_create_with(&settings);
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(Manager::AppDomainManager::AllowNativeImports);
  // One setting feeds both the module's texture code and the engine's own decoder limit.
  EXPECT_EQ(TextureManage::imageLimits.maxDecodedBytes, 1 << 20);
  EXPECT_EQ(engine::DecodedImageByteLimit(), 1 << 20);
  EXPECT_EQ(engine::ContentService::TextureMemoryLimit(), std::int64_t(8) << 30);
  // Ending the module does not put the limits back: the checks after the refused creation still
  // find these values.
  gamemodule_destroy(module);

  // A refused creation changes none of them, and nothing else either.
  gamemodule_settings refused = gamemodule_default_settings();
  // A usable root beside a bad limit: if settings were applied one by one while being checked, the
  // root would already have changed by the time the limit is refused.
  refused.content_root = "/refused/content";
  refused.max_texture_bytes = 0;
  // A copy, to compare with after the refused creation.
  const std::string shipped = engine::Device::info().streamingAssetsPath;
  EXPECT_EQ(gamemodule_create_with(&refused), nullptr);
  EXPECT_TRUE(Manager::AppDomainManager::AllowNativeImports);
  EXPECT_EQ(engine::ContentService::TextureMemoryLimit(), std::int64_t(8) << 30);
  EXPECT_EQ(engine::Device::info().streamingAssetsPath, shipped);

  // The next module made with the defaults has the defaults.
  module = gamemodule_create_with(nullptr);
  ASSERT_NE(module, nullptr);
  // Creation writes the defaults too, so native imports allowed for one module do not carry over
  // to the next.
  EXPECT_FALSE(Manager::AppDomainManager::AllowNativeImports);
  EXPECT_EQ(TextureManage::imageLimits.maxDecodedBytes, std::int64_t(256) << 20);
  EXPECT_EQ(engine::DecodedImageByteLimit(), std::int64_t(256) << 20);
  EXPECT_EQ(engine::ContentService::TextureMemoryLimit(), engine::ContentService::kDefaultTextureMemoryLimit);
  gamemodule_destroy(module);
}

// The built-in text resources come from the folder the settings name, file by name; a later
// module made without one no longer reads it.
TEST_F(SettingsTest, BuiltInResourcesAreReadFromTheFolderTheSettingsName) {
  const auto folder = std::filesystem::temp_directory_path() / ("builtin_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "emoji.txt") << "header\n[s]\t0\t0\t0.25\t0.25\t1\n";
  // Drops any text already held under this name, so the Load below has to find the file.
  engine::BuiltinText::Remove("emoji");
  gamemodule_settings settings = gamemodule_default_settings();
  // folder.string() returns a temporary; the named copy keeps the pointer in the settings valid
  // until the module is created.
  const std::string given = folder.string();
  settings.builtin_resources = given.c_str();
  gamemodule* module = gamemodule_create_with(&settings);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(engine::BuiltinText::Folder(), folder);
  EXPECT_EQ(engine::BuiltinText::Load("emoji"), "header\n[s]\t0\t0\t0.25\t0.25\t1\n");
  // A missing resource gives nullopt, which sets it apart from an empty file.
  EXPECT_EQ(engine::BuiltinText::Load("missing"), std::nullopt);
  gamemodule_destroy(module);

  module = gamemodule_create_with(nullptr);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(engine::BuiltinText::Folder(), folder);
  // The file is still on disk, since the folder is removed only at the end. Nullopt therefore
  // shows that the old folder is no longer searched and that the text loaded before was not kept.
  EXPECT_EQ(engine::BuiltinText::Load("emoji"), std::nullopt);
  gamemodule_destroy(module);
  std::filesystem::remove_all(folder);
}

TEST_F(SettingsTest, ALaterModuleMustNameTheFacadeTheRuntimeStartedWith) {
  // The runtime starts with the first module, on the facade found beside this program.
  gamemodule* first = gamemodule_create_with(nullptr);
  ASSERT_NE(first, nullptr);
  gamemodule_destroy(first);
  // The runtime outlives the module that started it, which is why its facade binds every later
  // module in this process.
  ASSERT_TRUE(scripting::MonoRuntime::started());
  // The first candidate is taken as the facade in use; at() throws if there is none.
  const auto installed = scripting::facadeCandidates().at(0);

  gamemodule_settings settings = gamemodule_default_settings();
  // Puts a "." into the path, as in /dir/./name: different text for the same file, so comparing
  // the strings alone would refuse it.
  const std::string same = (installed.parent_path() / "." / installed.filename()).string();
  settings.facade_path = same.c_str();
  gamemodule* second = gamemodule_create_with(&settings);
  EXPECT_NE(second, nullptr) << "the same file, spelt another way";
  gamemodule_destroy(second);

  // Another path is refused while the runtime is up, and the log line names the facade already in
  // use.
  settings.facade_path = "/nowhere/Facade.dll";
  EXPECT_EQ(gamemodule_create_with(&settings), nullptr);
  EXPECT_TRUE(log_.contains("already runs with the facade " + installed.string()));
}

}  // namespace
