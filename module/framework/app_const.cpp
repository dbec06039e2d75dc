/*
 * Fills the static device values and content paths from one platform query, and reads the game
 * name and version from the preferences on each call. InitPath copies the device values, has
 * _InitPath set the three base folders, then derives the content folders from them. Callers see
 * the path optionals empty until that has run.
 */
#include "module/framework/app_const.h"

#include "engine/platform/player_prefs.h"
#include "module/framework/loger.h"

namespace {

// The platform's path join: a separator only when the base does not end with one.
std::string joinPath(const std::string& base, const std::string& folder) {
  // The empty test comes first because back() on an empty string is undefined; an empty base
  // yields the folder alone, with no leading separator. A base ending in "/ANDROID/" joined with
  // "ab/" ends in "/ANDROID/ab/".
  if (base.empty() || base.back() == '/' || base.back() == '\\') return base + folder;
  return base + "/" + folder;
}

}  // namespace

std::string AppConst::GameName() { return engine::PlayerPrefs::GetString(GAME_KEY, ""); }

std::string AppConst::GameVersion() { return engine::PlayerPrefs::GetString(GAME_VERSION, ""); }

void AppConst::InitPath() {
  const engine::DeviceInfo device = engine::Device::info();
  _deviceId = device.deviceUniqueIdentifier;
  _deviceName = device.deviceName;
  _deviceType = device.deviceType;
  _lang = std::string(engine::systemLanguageName(device.systemLanguage));
  _os = device.operatingSystem;
  _platform = device.platform;
  _appVersion = device.appVersion;
  // Must precede the joins below, which dereference the optionals it sets.
  _InitPath();
  // Extends its own base in place; a repeated InitPath does not append "ab/" twice, because
  // _InitPath assigns the base afresh first.
  _StreamingLoadFormFilePath = joinPath(*_StreamingLoadFormFilePath, AB_PATH);
  _StreamingAssetsABPath = joinPath(*_StreamingAssetsPath, AB_PATH);
  _PersistentDataABPath = joinPath(*_PersistentDataPath, AB_PATH);
  _StreamingAssetsCodePath = joinPath(*_StreamingAssetsPath, CODE_PATH);
}

void AppConst::_InitPath() {
  const engine::DeviceInfo device = engine::Device::info();
  Loger::Debug("Application.persistentDataPath : " + device.persistentDataPath);
  Loger::Debug("Application.streamingAssetsPath : " + device.streamingAssetsPath);
  Loger::Error("----------------------- 路径未真机测试 ---------------------");
  _PersistentDataPath = device.persistentDataPath + "//";
  _StreamingAssetsPath = device.streamingAssetsPath + "/ANDROID/";
  _StreamingLoadFormFilePath = device.dataPath + "!assets/ANDROID/";
  Loger::Error("-------------------- _PersistentDataPath : " + *_PersistentDataPath);
  Loger::Error("-------------------- _StreamingAssetsPath : " + *_StreamingAssetsPath);
  Loger::Error("-------------------- _StreamingLoadFormFilePath : " + *_StreamingLoadFormFilePath);
}

// Resetting the optionals makes the paths absent again, not merely empty texts.
void AppConst::ResetForTests() {
  _deviceId.clear();
  _deviceName.clear();
  _deviceType = engine::DeviceType::Unknown;
  _os.clear();
  _lang.clear();
  _appVersion.clear();
  _platform.clear();
  _StreamingAssetsPath.reset();
  _StreamingLoadFormFilePath.reset();
  _PersistentDataPath.reset();
  _StreamingAssetsABPath.reset();
  _PersistentDataABPath.reset();
  _StreamingAssetsCodePath.reset();
  _PersistentDataCodePath.reset();
  CAN_UI_TRICK_UPDATE = false;
}
