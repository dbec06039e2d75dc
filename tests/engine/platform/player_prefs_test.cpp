/*
 * Checks that a static key-value store backed by one JSON file survives reloads, broken content,
 * concurrent writers and the leftovers of dead ones. The store is shared by the whole process, so
 * a test first points it at a file in its own directory, changes keys in memory and then saves.
 * Calling SetStorePath again with the same path forces a fresh read, so expectations after it are
 * about the file and not about memory. The concurrency test forks processes that share only the
 * file and report back through their exit codes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/log_capture.h"

namespace {

class EnginePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("prefs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed is 0 unless tests are shuffled, so a crashed run may have left a directory of this
    // same name behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The path and the device info are process-wide and would otherwise carry over into the next
    // test.
    engine::PlayerPrefs::SetStorePath("");
    engine::Device::resetInfo();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  testing_support::LogCapture log_;
};

TEST_F(EnginePrefsTest, SavedValuesAreReadBackFromTheFile) {
  // SetUp does not create "sub", so Save has to make the missing parent directory itself.
  std::string file = (dir_ / "sub" / "prefs.json").string();
  engine::PlayerPrefs::SetStorePath(file);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SelectIP"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("SelectIP", "none"), "none");
  engine::PlayerPrefs::SetString("SelectIP", "10.0.0.1:80");
  engine::PlayerPrefs::SetString("gone", "x");
  engine::PlayerPrefs::DeleteKey("gone");
  ASSERT_TRUE(engine::PlayerPrefs::Save());

  engine::PlayerPrefs::SetStorePath(file);  // drops memory, reads the file again
  EXPECT_EQ(engine::PlayerPrefs::GetString("SelectIP"), "10.0.0.1:80");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));
}

// An unreadable store starts empty, and what it held is set aside before a save replaces it.
TEST_F(EnginePrefsTest, AnUnreadableFileStartsEmptyAndIsKeptAside) {
  std::string file = (dir_ / "prefs.json").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // store looks for it.
  std::ofstream(file) << "{ not json";
  engine::PlayerPrefs::SetStorePath(file);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("anything"));
  EXPECT_TRUE(log_.contains("unreadable"));
  engine::PlayerPrefs::SetString("a", "b");
  EXPECT_TRUE(engine::PlayerPrefs::Save());

  std::ifstream kept(file + ".unreadable");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{ not json");
  engine::PlayerPrefs::SetStorePath(file);
  EXPECT_EQ(engine::PlayerPrefs::GetString("a"), "b");
}

// Two processes saving into one store, each its own keys after every change, while a third
// reads the file over and over: every change of both is there at the end, and no read ever
// met half a file.
TEST_F(EnginePrefsTest, TwoProcessesSharingTheStoreLoseNoUpdateAndNoReadIsTorn) {
  const std::string file = (dir_ / "prefs.json").string();
  constexpr int kSaves = 150;
  auto writer = [&](const std::string& prefix) {
    engine::PlayerPrefs::SetStorePath(file);
    for (int i = 0; i < kSaves; ++i) {
      // With 300 keys of 200 characters the file grows past 60,000 bytes, which gives a reader
      // time to catch an unfinished write.
      engine::PlayerPrefs::SetString(prefix + std::to_string(i), std::string(200, 'x'));
      if (!engine::PlayerPrefs::Save()) return false;
    }
    return true;
  };
  std::vector<pid_t> children;
  for (const char* prefix : {"first-", "second-"}) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without running the fixture's TearDown, which would delete the
    // directory the other processes are using.
    if (child == 0) ::_exit(writer(prefix) ? 0 : 1);
    children.push_back(child);
  }
  pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    int torn = 0;
    for (int i = 0; i < 3000; ++i) {
      std::ifstream in(file, std::ios::binary);
      // Until the first save there is no file, which is not a torn read.
      if (!in) continue;
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Empty text is not valid JSON either, so a file caught just after truncation counts as
      // torn.
      if (!nlohmann::json::accept(text)) ++torn;
    }
    ::_exit(torn == 0 ? 0 : 2);
  }
  children.push_back(reader);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << child << " status " << status;
  }
  engine::PlayerPrefs::SetStorePath(file);
  for (const char* prefix : {"first-", "second-"})
    for (int i = 0; i < kSaves; ++i)
      EXPECT_TRUE(engine::PlayerPrefs::HasKey(prefix + std::to_string(i))) << prefix << i;
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(EnginePrefsTest, ASaveRemovesTheTemporaryFileOfAWriterThatDied) {
  const std::string file = (dir_ / "prefs.json").string();
  // Both name shapes must go, the bare suffix and the one with numbers after it.
  std::ofstream(file + ".tmp") << "{\"half";
  std::ofstream(file + ".tmp.4242.7") << "{\"half";
  engine::PlayerPrefs::SetStorePath(file);
  engine::PlayerPrefs::SetString("a", "b");
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp.4242.7"));
  engine::PlayerPrefs::SetStorePath(file);
  EXPECT_EQ(engine::PlayerPrefs::GetString("a"), "b");
}

}  // namespace
