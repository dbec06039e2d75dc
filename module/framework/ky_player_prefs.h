#pragma once
// User preferences kept in the module's memory and stored by the host. The host sends every
// stored preference once ("init" on "playerprefs"); the module reports each change back on
// the same channel and then asks for one save in the following frame, however many changes
// came before it. Reads never leave the module. Main thread only.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/ordered_dictionary.h"
#include "module/framework/host_message.h"

class ky_PlayerPrefs {
 public:
  // The listener of "playerprefs": runs the "init" load; other methods are ignored.
  static void SendToGame(const kyFramework::Json& data);

  // The getters and setters expect the type the key holds: another one is an
  // engine::InvalidCastException, and nothing changes.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);

  // Store and report the value when it changes what is stored.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Queues "save" to the host.
  static void Save();

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  static constexpr const char* key_f = "playerprefs_key_";

  static engine::OrderedDictionary<std::string, Value>& map();
  static void report(const std::string& method, const std::string& key, const std::string& value);
  static void requestSave();

  static inline bool isSave = false;
};
