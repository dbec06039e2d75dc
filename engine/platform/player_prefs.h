#pragma once
// The engine's own key-value preferences: texts under text keys, kept in memory and written
// to a file under the persistent data path by Save. The file is read on first use; a
// missing or unreadable file reads as an empty store. Callable from any thread.
// Processes may share one store: Save locks the file ("<store>.lock"), reads it again, puts
// this process's changes since its last save on top of what it holds, and replaces it
// through a temporary file of its own, so no process's saved change is lost and no reader
// ever sees half a file. A temporary file left by a writer that died is removed.

#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store's changes to its file (through a temporary file, so a crash never
  // leaves half a file), keeping what other processes saved; false when the file cannot be
  // written. After it the store also holds what the others saved.
  static bool Save();

  // The file of the store: by default "playerprefs.json" under the device's persistent data
  // path. Setting it drops what is in memory and reads the new file on next use; the empty
  // path keeps the store in memory only (what tests use).
  static void SetStorePath(std::string path);
  static std::string StorePath();
};

}  // namespace engine
