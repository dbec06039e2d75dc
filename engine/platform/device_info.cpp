/*
 * Answers what device the program runs on, from a record set by the host or else from the Linux
 * machine itself. Device::info prefers the injected record and otherwise reads the machine on the
 * first call that needs it, keeping the result for later calls. Both records sit behind one mutex,
 * and callers get copies, so a later change does not touch what they hold. A source that cannot be
 * read leaves its field empty instead of failing the whole record.
 */
#include "engine/platform/device_info.h"

#include <unistd.h>
#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enumeration: English
// is 10 in both. A language added there needs its name at the same place here, and the array size
// raised.
constexpr std::array<std::string_view, 44> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown"};

struct InfoState {
  std::mutex mutex;
  std::optional<DeviceInfo> injected;
  std::optional<DeviceInfo> desktop;
};

InfoState& state() {
  // Built on the first call, which C++ makes thread-safe, so it is ready even for callers that run
  // during static initialisation.
  static InfoState s;
  return s;
}

std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  // When the file cannot be opened, getline reads nothing and the line stays empty, which is then
  // the result.
  std::getline(in, line);
  return line;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  // Unset and empty variables therefore look alike to the callers.
  return value ? value : "";
}

// The language of a POSIX locale name ("zh_CN.UTF-8", "de_DE", "C").
SystemLanguage languageOfLocale(const std::string& locale) {
  struct Code {
    std::string_view prefix;
    SystemLanguage language;
  };
  // The first matching prefix wins, so the longer Chinese codes must stand before plain "zh".
  // "zh_TW.UTF-8" stops at the first row, while "zh_CN.UTF-8" passes two rows and becomes
  // ChineseSimplified.
  static constexpr Code codes[] = {{"zh_TW", SystemLanguage::ChineseTraditional},
                                   {"zh_HK", SystemLanguage::ChineseTraditional},
                                   {"zh", SystemLanguage::ChineseSimplified},
                                   {"en", SystemLanguage::English},
                                   {"de", SystemLanguage::German},
                                   {"fr", SystemLanguage::French},
                                   {"es", SystemLanguage::Spanish},
                                   {"it", SystemLanguage::Italian},
                                   {"ja", SystemLanguage::Japanese},
                                   {"ko", SystemLanguage::Korean},
                                   {"pt", SystemLanguage::Portuguese},
                                   {"ru", SystemLanguage::Russian},
                                   {"ar", SystemLanguage::Arabic},
                                   {"hi", SystemLanguage::Hindi},
                                   {"th", SystemLanguage::Thai},
                                   {"tr", SystemLanguage::Turkish},
                                   {"vi", SystemLanguage::Vietnamese},
                                   {"id", SystemLanguage::Indonesian},
                                   {"nl", SystemLanguage::Dutch},
                                   {"pl", SystemLanguage::Polish},
                                   {"sv", SystemLanguage::Swedish},
                                   {"uk", SystemLanguage::Ukrainian},
                                   {"C", SystemLanguage::English},
                                   {"POSIX", SystemLanguage::English}};
  for (const auto& code : codes)
    if (locale.compare(0, code.prefix.size(), code.prefix) == 0) return code.language;
  // Reached by locales without a row, such as "cs_CZ".
  return SystemLanguage::Unknown;
}

}  // namespace

std::string_view systemLanguageName(SystemLanguage language) {
  // A negative value becomes a huge unsigned one, so the single bound check below covers both
  // ends.
  auto index = static_cast<std::size_t>(language);
  return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

DeviceInfo Device::desktopInfo() {
  DeviceInfo info;
  info.deviceUniqueIdentifier = firstLine("/etc/machine-id");
  std::array<char, 256> host{};
  // The buffer starts zeroed and its last byte is held back, so the name is terminated even if
  // gethostname cuts it short.
  if (gethostname(host.data(), host.size() - 1) == 0) info.deviceName = host.data();
  info.deviceType = DeviceType::Desktop;
  // LC_ALL overrides LANG, as POSIX has it. With neither set the language is English, whereas a
  // locale that is set but not recognised gives Unknown.
  std::string locale = environment("LC_ALL");
  if (locale.empty()) locale = environment("LANG");
  info.systemLanguage = locale.empty() ? SystemLanguage::English : languageOfLocale(locale);
  utsname names{};
  if (uname(&names) == 0) info.operatingSystem = std::string(names.sysname) + " " + names.release;
  info.platform = "LinuxPlayer";
  info.appVersion = "1.0";
  std::error_code error;
  // The overload with an error code does not throw; on failure it gives an empty path.
  std::filesystem::path cwd = std::filesystem::current_path(error);
  std::string home = environment("HOME");
  std::string dataHome = environment("XDG_DATA_HOME");
  // With HOME=/home/user and no XDG_DATA_HOME, the data path becomes
  // /home/user/.local/share/gamemodule. Without either variable it falls under the working
  // directory. The directory is not created here.
  if (dataHome.empty()) dataHome = (home.empty() ? cwd.string() : home + "/.local/share");
  info.persistentDataPath = dataHome + "/gamemodule";
  info.streamingAssetsPath = (cwd / "StreamingAssets").string();
  info.dataPath = cwd.string();
  return info;
}

DeviceInfo Device::info() {
  std::lock_guard lock(state().mutex);
  if (state().injected) return *state().injected;
  // Runs with the mutex held, so desktopInfo must not call info, setInfo or resetInfo: the mutex
  // is not recursive.
  if (!state().desktop) state().desktop = desktopInfo();
  return *state().desktop;
}

void Device::setInfo(DeviceInfo info) {
  std::lock_guard lock(state().mutex);
  // Replaces the record as a whole: a field the caller left at its default is reported that way,
  // not filled in from the machine.
  state().injected = std::move(info);
}

void Device::resetInfo() {
  std::lock_guard lock(state().mutex);
  // The machine's record stays cached, so going back to it does not read the machine again.
  state().injected.reset();
}

}  // namespace engine
