#pragma once
// What the platform tells about the device and the application: identity, kind, language,
// operating system, version and the three content roots. The desktop values are read from
// the machine once; tests and hosts replace them with Device::setInfo.

#include <string>
#include <string_view>

namespace engine {

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

// The system languages the platform can report, in the platform's own order.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown
};

// The enumeration's own spelling of the language ("ChineseSimplified").
std::string_view systemLanguageName(SystemLanguage language);

struct DeviceInfo {
  std::string deviceUniqueIdentifier;
  std::string deviceName;
  DeviceType deviceType = DeviceType::Unknown;
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  std::string operatingSystem;
  // The running platform as the platform's enumeration spells it ("Android").
  std::string platform;
  std::string appVersion;
  // Roots without a trailing separator: writable data, shipped content, the application.
  std::string persistentDataPath;
  std::string streamingAssetsPath;
  std::string dataPath;
};

class Device {
 public:
  // The current values: the injected ones, else the desktop machine's.
  static DeviceInfo info();
  static void setInfo(DeviceInfo info);
  // Back to the desktop machine's values.
  static void resetInfo();
  // What the desktop machine reports, read afresh.
  static DeviceInfo desktopInfo();
};

}  // namespace engine
