/*
 * Keeps string preferences in memory and stores them as one JSON object in a file. The first
 * access loads the file, later calls work on the loaded values, and changes reach the disk only
 * through Save(). Every public call holds the state's mutex, and the helpers ending in Locked rely
 * on their caller having taken it.
 */
#include "engine/platform/player_prefs.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/platform/device_info.h"

namespace engine {
namespace {

struct PrefsState {
  std::mutex mutex;
  std::optional<std::string> path;  // unset: the default under the persistent data path
  bool loaded = false;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

PrefsState& state() {
  static PrefsState s;
  return s;
}

std::string pathLocked(PrefsState& s) {
  // The default is worked out once and remembered, so a later Device::setInfo() does not move the
  // store.
  if (!s.path) s.path = Device::info().persistentDataPath + "/playerprefs.json";
  return *s.path;
}

void loadLocked(PrefsState& s) {
  if (s.loaded) return;
  // Set before reading, so a missing or unreadable file is tried once and not again on every call.
  s.loaded = true;
  s.values = nlohmann::ordered_json::object();
  std::string path = pathLocked(s);
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text yields a discarded value, which fails the object test
  // below just as a valid array would.
  auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    // The next save would overwrite it: what it held is kept beside it instead.
    in.close();
    const std::string kept = path + ".unreadable";
    std::error_code error;
    std::filesystem::rename(path, kept, error);
    Debug::LogWarning("PlayerPrefs: the store file is unreadable and starts empty: " + path +
                      (error ? " (it could not be set aside: " + error.message() + ")" : " (kept as " + kept + ")"));
    return;
  }
  for (auto& [key, value] : parsed.items())
    if (value.is_string()) s.values[key] = value;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  return s.values.contains(key);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  auto found = s.values.find(key);
  return found == s.values.end() ? defaultValue : found->get<std::string>();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  s.values[key] = value;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  s.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Loading first marks the store as loaded; otherwise the next access would bring the file's keys
  // back.
  loadLocked(s);
  s.values = nlohmann::ordered_json::object();
}

bool PlayerPrefs::Save() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Without this, saving before any other access would replace the stored values with an empty
  // object.
  loadLocked(s);
  std::string path = pathLocked(s);
  if (path.empty()) return true;
  std::error_code error;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::filesystem::path temporary = target;
  // The text goes to a neighbouring file that is then renamed over the target, so a failed write
  // leaves the previous store in place.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << s.values.dump();
    // This also catches a file that could not be opened, since the stream stays failed. The
    // enclosing block closes the file before the rename.
    if (!out.flush()) {
      Debug::LogError("PlayerPrefs: cannot write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    Debug::LogError("PlayerPrefs: cannot replace " + path + ": " + error.message());
    return false;
  }
  return true;
}

void PlayerPrefs::SetStorePath(std::string path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.path = std::move(path);
  // Changes not yet saved are dropped, and the next access loads from the new path.
  s.loaded = false;
  s.values = nlohmann::ordered_json::object();
}

std::string PlayerPrefs::StorePath() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return pathLocked(s);
}

}  // namespace engine
