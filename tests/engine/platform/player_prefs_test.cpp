/*
 * Saves preferences to a file in a fresh directory and reads them back, then does the same
 * starting from a file that is not JSON. Calling SetStorePath again with the same path is what
 * proves a value reached the disk, because it drops the copy in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The store and the device info are shared by the whole process, so their state would
    // otherwise carry over into the next test.
    engine::PlayerPrefs::SetStorePath("");
    engine::Device::resetInfo();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  testing_support::LogCapture log_;
};

TEST_F(EnginePrefsTest, SavedValuesAreReadBackFromTheFile) {
  // SetUp does not make "sub"; it has to be created on the way to a successful Save.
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
  // The unnamed stream closes at the semicolon, so the text is on disk before the store reads it.
  std::ofstream(file) << "{ not json";
  engine::PlayerPrefs::SetStorePath(file);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("anything"));
  EXPECT_TRUE(log_.contains("unreadable"));
  engine::PlayerPrefs::SetString("a", "b");
  EXPECT_TRUE(engine::PlayerPrefs::Save());

  std::ifstream kept(file + ".unreadable");
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{ not json");
  engine::PlayerPrefs::SetStorePath(file);
  EXPECT_EQ(engine::PlayerPrefs::GetString("a"), "b");
}

}  // namespace
