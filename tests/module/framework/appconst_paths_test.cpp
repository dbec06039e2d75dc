#include <gtest/gtest.h>

#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "module/framework/app_const.h"
#include "module/framework/event_msg.h"
#include "module/framework/loger.h"
#include "tests/support/log_capture.h"

namespace {

class AppConstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DeviceInfo info;
    info.deviceUniqueIdentifier = "dev-42";
    info.deviceName = "Pixel";
    info.deviceType = engine::DeviceType::Handheld;
    info.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    info.operatingSystem = "Android OS 13 / API-33";
    info.platform = "Android";
    info.appVersion = "3.1.0";
    info.persistentDataPath = "/data/user/files";
    info.streamingAssetsPath = "jar:file:///app/base.apk!/assets";
    info.dataPath = "/app/base.apk";
    // The device info must be in place before InitPath runs, because InitPath takes its values
    // from it.
    engine::Device::setInfo(info);
    engine::PlayerPrefs::SetStorePath("");
    AppConst::ResetForTests();
  }
  void TearDown() override {
    engine::Device::resetInfo();
    AppConst::ResetForTests();
    Loger::isDebug = false;
  }
  // Being a member, the capture starts before SetUp, so lines written during the set-up are caught
  // as well.
  testing_support::LogCapture log_;
};

TEST_F(AppConstTest, EverythingIsEmptyOrAbsentBeforeInitPath) {
  EXPECT_EQ(AppConst::deviceID(), "");
  EXPECT_EQ(AppConst::deviceType(), engine::DeviceType::Unknown);
  // Paths are optional and hold no value before InitPath, whereas the device strings are merely
  // empty.
  EXPECT_FALSE(AppConst::PersistentDataABPath().has_value());
  EXPECT_FALSE(AppConst::StreamingAssetsPath().has_value());
}

TEST_F(AppConstTest, InitPathBuildsTheDeviceValuesAndEveryPath) {
  AppConst::InitPath();
  EXPECT_EQ(AppConst::deviceID(), "dev-42");
  EXPECT_EQ(AppConst::deviceName(), "Pixel");
  EXPECT_EQ(AppConst::deviceType(), engine::DeviceType::Handheld);
  EXPECT_EQ(AppConst::lang(), "ChineseSimplified");
  EXPECT_EQ(AppConst::OS(), "Android OS 13 / API-33");
  EXPECT_EQ(AppConst::platform(), "Android");
  EXPECT_EQ(AppConst::appVersion(), "3.1.0");

  EXPECT_EQ(AppConst::PersistentDataPath(), "/data/user/files//");
  // Built on the persistent path with its doubled slash, then "ab/". The strings are compared
  // exactly, so a change in how the parts are joined shows up here.
  EXPECT_EQ(AppConst::PersistentDataABPath(), "/data/user/files//ab/");
  EXPECT_EQ(AppConst::StreamingAssetsPath(), "jar:file:///app/base.apk!/assets/ANDROID/");
  EXPECT_EQ(AppConst::StreamingAssetsABPath(), "jar:file:///app/base.apk!/assets/ANDROID/ab/");
  EXPECT_EQ(AppConst::StreamingAssetsCodePath(), "jar:file:///app/base.apk!/assets/ANDROID/ab/");
  EXPECT_EQ(AppConst::StreamingLoadFormFilePath(), "/app/base.apk!assets/ANDROID/ab/");
  EXPECT_FALSE(AppConst::PersistentDataCodePath().has_value());
}

TEST_F(AppConstTest, ASecondInitPathNeverDoublesTheContentFolder) {
  AppConst::InitPath();
  AppConst::InitPath();
  // The "ab/" folder is appended to this path during InitPath, so a second run has to start again
  // from the data path or it would end in "ab/ab/".
  EXPECT_EQ(AppConst::StreamingLoadFormFilePath(), "/app/base.apk!assets/ANDROID/ab/");
  EXPECT_EQ(AppConst::PersistentDataABPath(), "/data/user/files//ab/");
}

TEST_F(AppConstTest, PathLinesAreWrittenOnlyWhileDebugging) {
  AppConst::InitPath();
  EXPECT_TRUE(log_.entries().empty());

  Loger::isDebug = true;
  AppConst::InitPath();
  auto errors = log_.messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "----------------------- 路径未真机测试 ---------------------");
  EXPECT_EQ(errors[1], "-------------------- _PersistentDataPath : /data/user/files//");
  EXPECT_EQ(errors[3], "-------------------- _StreamingLoadFormFilePath : /app/base.apk!assets/ANDROID/");
  EXPECT_EQ(log_.messages(engine::LogType::Info).size(), 2u);
}

TEST_F(AppConstTest, GameNameAndVersionComeFromTheEnginePreferences) {
  EXPECT_EQ(AppConst::GameName(), "");
  EXPECT_EQ(AppConst::GameVersion(), "");
  engine::PlayerPrefs::SetString("PEL_TEST_GAME", "billiards");
  engine::PlayerPrefs::SetString("PEL_TEST_GAME_VERSION", "7");
  EXPECT_EQ(AppConst::GameName(), "billiards");
  EXPECT_EQ(AppConst::GameVersion(), "7");
}

TEST(EventMsgTest, EachNameIsItsOwnText) {
  EXPECT_STREQ(EventMsg::CHECK_VERSION_FINISH, "CHECK_VERSION_FINISH");
  EXPECT_STREQ(EventMsg::INIT_AB_MANIFEST_FINISH, "INIT_AB_MANIFEST_FINISH");
  EXPECT_STREQ(EventMsg::INIT_CODE_FINISH, "INIT_CODE_FINISH");
}

}  // namespace
