#include "engine/platform/player_prefs.h"

#include <fcntl.h>
#include <unistd.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/platform/device_info.h"

namespace engine {
namespace {

// One change made in memory since the last save, replayed on the file's content at the next
// save so that another process's changes in between are kept.
struct Change {
  enum class Kind { Set, Delete, DeleteAll } kind;
  std::string key;
  std::string value;
};

struct PrefsState {
  std::mutex mutex;
  std::optional<std::string> path;  // unset: the default under the persistent data path
  bool loaded = false;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  std::vector<Change> pending;
  unsigned long long saves = 0;  // numbers this process's temporary files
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

// Holds the store's lock file ("<store>.lock") locked for the life of the object, so that the
// processes sharing one store read and replace it one at a time.
class FileLock {
 public:
  explicit FileLock(const std::string& store) {
    fd_ = ::open((store + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The store file's text members; nullopt when the file exists but is not a JSON object.
std::optional<nlohmann::ordered_json> readStore(const std::string& path) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  std::ifstream in(path, std::ios::binary);
  if (!in) return values;
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  for (auto& [key, value] : parsed.items())
    if (value.is_string()) values[key] = value;
  return values;
}

// The next save would overwrite an unreadable file: what it held is kept beside it instead.
void setAsideUnreadable(const std::string& path) {
  const std::string kept = path + ".unreadable";
  std::error_code error;
  std::filesystem::rename(path, kept, error);
  Debug::LogWarning("PlayerPrefs: the store file is unreadable and starts empty: " + path +
                    (error ? " (it could not be set aside: " + error.message() + ")" : " (kept as " + kept + ")"));
}

// Temporary files a writer left when it died before its rename; only called with the lock
// held, so no live writer's file is among them.
void removeLeftovers(const std::filesystem::path& target) {
  std::error_code error;
  const std::string prefix = target.filename().string() + ".tmp";
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) std::filesystem::remove(entry.path(), error);
  }
}

void applyChange(nlohmann::ordered_json& values, const Change& change) {
  switch (change.kind) {
    case Change::Kind::Set:
      values[change.key] = change.value;
      break;
    case Change::Kind::Delete:
      values.erase(change.key);
      break;
    case Change::Kind::DeleteAll:
      values = nlohmann::ordered_json::object();
      break;
  }
}

void changeLocked(PrefsState& s, Change change) {
  applyChange(s.values, change);
  if (!pathLocked(s).empty()) s.pending.push_back(std::move(change));
}

void loadLocked(PrefsState& s) {
  if (s.loaded) return;
  s.loaded = true;
  s.values = nlohmann::ordered_json::object();
  s.pending.clear();
  std::string path = pathLocked(s);
  if (path.empty()) return;
  std::error_code error;
  std::filesystem::path target(path);
  if (target.has_parent_path() && !std::filesystem::exists(target.parent_path(), error)) return;
  FileLock lock(path);
  auto values = readStore(path);
  if (!values) {
    setAsideUnreadable(path);
    return;
  }
  s.values = std::move(*values);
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
  changeLocked(s, {Change::Kind::Set, key, value});
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  changeLocked(s, {Change::Kind::Delete, key, {}});
}

void PlayerPrefs::DeleteAll() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  changeLocked(s, {Change::Kind::DeleteAll, {}, {}});
}

bool PlayerPrefs::Save() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  loadLocked(s);
  std::string path = pathLocked(s);
  if (path.empty()) return true;
  std::error_code error;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  FileLock fileLock(path);
  if (!fileLock.held()) {
    Debug::LogError("PlayerPrefs: cannot lock " + path + ".lock");
    return false;
  }
  removeLeftovers(target);
  // Read, change, replace, all under the lock: what another process saved since this one
  // read the file stays, and this process's changes go on top of it.
  auto merged = readStore(path);
  if (!merged) {
    setAsideUnreadable(path);
    merged = nlohmann::ordered_json::object();
  }
  for (const Change& change : s.pending) applyChange(*merged, change);
  std::filesystem::path temporary = target;
  temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++s.saves);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << merged->dump();
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(temporary, error);
      Debug::LogError("PlayerPrefs: cannot write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    Debug::LogError("PlayerPrefs: cannot replace " + path + ": " + error.message());
    return false;
  }
  s.values = std::move(*merged);
  s.pending.clear();
  return true;
}

void PlayerPrefs::SetStorePath(std::string path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.path = std::move(path);
  s.loaded = false;
  s.values = nlohmann::ordered_json::object();
  s.pending.clear();
}

std::string PlayerPrefs::StorePath() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return pathLocked(s);
}

}  // namespace engine
