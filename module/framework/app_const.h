#pragma once
// Build constants, device information and the content folders of the module. InitPath
// fills the device values and the paths from the platform (engine::Device); until then the
// device texts are empty and the paths absent.

#include <optional>
#include <string>

#include "engine/platform/device_info.h"

class AppConst {
 public:
  static constexpr const char* MACRO_RELEASE = "RELEASE";
  static constexpr const char* GAME_KEY = "PEL_TEST_GAME";
  static constexpr const char* APP_NAME = "";
  static constexpr const char* AB_DIRECTORY = "ab";
  static constexpr const char* AB_PATH = "ab/";
  static constexpr const char* CODE_PATH = "ab/";
  static constexpr const char* AB_EXT_NAME = ".ab";
  static constexpr const char* GAME_VERSION = "PEL_TEST_GAME_VERSION";

  static inline bool CAN_UI_TRICK_UPDATE = false;

  // The engine preferences under GAME_KEY and GAME_VERSION, or the empty text.
  static std::string GameName();
  static std::string GameVersion();

  static const std::string& deviceID() { return _deviceId; }
  static const std::string& deviceName() { return _deviceName; }
  static engine::DeviceType deviceType() { return _deviceType; }
  static const std::string& OS() { return _os; }
  static const std::string& lang() { return _lang; }
  static const std::string& appVersion() { return _appVersion; }
  static const std::string& platform() { return _platform; }

  static const std::optional<std::string>& StreamingAssetsPath() { return _StreamingAssetsPath; }
  static const std::optional<std::string>& StreamingLoadFormFilePath() { return _StreamingLoadFormFilePath; }
  static const std::optional<std::string>& PersistentDataPath() { return _PersistentDataPath; }
  static const std::optional<std::string>& StreamingAssetsABPath() { return _StreamingAssetsABPath; }
  static const std::optional<std::string>& PersistentDataABPath() { return _PersistentDataABPath; }
  static const std::optional<std::string>& StreamingAssetsCodePath() { return _StreamingAssetsCodePath; }
  // Never set: the code is read from the shipped content only.
  static const std::optional<std::string>& PersistentDataCodePath() { return _PersistentDataCodePath; }

  // Rebuilds the device values and every path from the platform; calling it again gives
  // the same values.
  static void InitPath();

  // The values of class initialisation again (for tests that need a fresh start).
  static void ResetForTests();

 private:
  static void _InitPath();

  static inline std::string _deviceId;
  static inline std::string _deviceName;
  static inline engine::DeviceType _deviceType = engine::DeviceType::Unknown;
  static inline std::string _os;
  static inline std::string _lang;
  static inline std::string _appVersion;
  static inline std::string _platform;
  static inline std::optional<std::string> _StreamingAssetsPath;
  static inline std::optional<std::string> _StreamingLoadFormFilePath;
  static inline std::optional<std::string> _PersistentDataPath;
  static inline std::optional<std::string> _StreamingAssetsABPath;
  static inline std::optional<std::string> _PersistentDataABPath;
  static inline std::optional<std::string> _StreamingAssetsCodePath;
  static inline std::optional<std::string> _PersistentDataCodePath;
};
