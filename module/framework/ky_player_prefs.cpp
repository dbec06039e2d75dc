/*
 * Keeps preferences in one static map and mirrors changes to the host as queued messages. The
 * host's "init" message fills the map without reporting anything back. A setter first checks the
 * type and value already stored, then updates the map, reports the change and requests a save; the
 * getters read the map alone. Because messages leave in the order they were queued, each reported
 * value reaches the host ahead of the save that covers it.
 */
#include "module/framework/ky_player_prefs.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/exception.h"
#include "engine/text/number_format.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"

namespace {

constexpr const char* kChannel = "playerprefs";

[[noreturn]] void wrongType() { throw engine::InvalidCastException("Specified cast is not valid."); }

// Null means the key is absent, and a value of another type throws. The pointer leads into the
// map, so the setters finish with it before they call Set.
template <class T>
const T* storedAs(const engine::OrderedDictionary<std::string, std::variant<std::int32_t, float, std::string>>& map,
                  const std::string& key) {
  const auto* value = map.find(key);
  if (!value) return nullptr;
  const T* typed = std::get_if<T>(value);
  if (!typed) wrongType();
  return typed;
}

// NaN differs from itself under ==, so without the second test storing NaN again would report and
// save each time. 0.0 and -0.0 count as the same value.
bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

engine::OrderedDictionary<std::string, ky_PlayerPrefs::Value>& ky_PlayerPrefs::map() {
  static engine::OrderedDictionary<std::string, Value> values;
  return values;
}

void ky_PlayerPrefs::SendToGame(const kyFramework::Json& data) {
  const kyFramework::Json& method = data.at("method");
  if (!method.is_string() || method.get_ref<const std::string&>() != "init") return;

  // An "init" replaces the whole map, including values set before it arrived. A message without
  // "method" throws at the top, before anything is cleared.
  map().Clear();
  const std::string prefix = key_f;
  for (const auto& [name, value] : data.items()) {
    // Passes over the message's own members, such as "method" and "key". "playerprefs_key_volume"
    // is stored as "volume".
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // Only the leading prefix is the channel's: a key that itself holds the prefix text
    // keeps it.
    std::string key = name.substr(prefix.size());
    // The JSON spelling decides the type held, and so which getter accepts the key: 3.0 loads as a
    // float, 3 as an integer.
    if (value.is_number_float()) {
      map().Set(key, static_cast<float>(value.get<double>()));
    } else if (value.is_number_integer()) {
      // Both signed and unsigned JSON integers land here.
      bool fits = value.is_number_unsigned()
                      ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
                      : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                            value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
      // An integer outside the 32-bit range, such as 2147483648, is left out, so its key reads as
      // absent and the getters return their default.
      if (fits) map().Set(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
    } else if (value.is_string()) {
      // Values of other kinds, such as booleans, null or arrays, are ignored.
      map().Set(key, value.get<std::string>());
    }
  }
}

// A default is returned but not stored, so HasKey stays false afterwards. The other getters do the
// same.
int ky_PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const auto* value = storedAs<std::int32_t>(map(), key);
  return value ? *value : defaultValue;
}

float ky_PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const auto* value = storedAs<float>(map(), key);
  return value ? *value : defaultValue;
}

std::string ky_PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const auto* value = storedAs<std::string>(map(), key);
  return value ? *value : defaultValue;
}

bool ky_PlayerPrefs::HasKey(const std::string& key) { return map().ContainsKey(key); }

// The type check comes first, so a mismatch throws with the map untouched and nothing queued. An
// equal value ends here without any message. The map is updated before the report, so a read in
// the same frame already sees the new value. SetFloat and SetString follow the same steps.
void ky_PlayerPrefs::SetInt(const std::string& key, int value) {
  const auto* stored = storedAs<std::int32_t>(map(), key);
  if (stored && *stored == value) return;
  map().Set(key, std::int32_t(value));
  report("setint", key, engine::formatNumber(value));
  requestSave();
}

void ky_PlayerPrefs::SetFloat(const std::string& key, float value) {
  const auto* stored = storedAs<float>(map(), key);
  if (stored && sameFloat(*stored, value)) return;
  map().Set(key, value);
  report("setfloat", key, engine::formatNumber(value));
  requestSave();
}

void ky_PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  const auto* stored = storedAs<std::string>(map(), key);
  if (stored && *stored == value) return;
  map().Set(key, value);
  report("setstring", key, value);
  requestSave();
}

// The host is told even when the key is not in memory, and gets it with the prefix, in the form
// "init" uses.
void ky_PlayerPrefs::DeleteKey(const std::string& key) {
  map().Remove(key);
  kyFramework::StringMap data;
  data.Set("key", key_f + key);
  kyFramework::kyNative::SendToNative(kChannel, "deletekey", &data);
}

void ky_PlayerPrefs::DeleteAll() {
  map().Clear();
  kyFramework::kyNative::SendToNative(kChannel, "deleteall");
}

void ky_PlayerPrefs::Save() { kyFramework::kyNative::SendToNative(kChannel, "save"); }

// Each value travels as text; the method name tells the host which type it was.
void ky_PlayerPrefs::report(const std::string& method, const std::string& key, const std::string& value) {
  kyFramework::StringMap data;
  data.Set("key", key_f + key);
  data.Set("value", value);
  kyFramework::kyNative::SendToNative(kChannel, method, &data);
}

void ky_PlayerPrefs::requestSave() {
  if (isSave) return;
  isSave = true;
  // The latch must not outlive the queued call: when the scheduler drops it (no scheduler,
  // or a clean-up that empties its queue) before it runs, this guard clears the latch, so
  // a later change asks for a save again instead of never.
  struct Latch {
    bool ran = false;
    ~Latch() {
      if (!ran) isSave = false;
    }
  };
  // Copies of the queued function share this one Latch, so its destructor runs only when the last
  // copy is gone.
  auto latch = std::make_shared<Latch>();
  kyFramework::ky_update::doLater(
      kyFramework::Key("SavePlayerPrefs"),
      [latch] {
        // Set first, so that destroying this Latch later cannot clear isSave for a newer request.
        latch->ran = true;
        // Save queues its message only now, behind changes made since the request: with setint A,
        // this call and setint B in the queue, "save" goes out after B.
        Save();
        isSave = false;
      },
      0.0f);
}
