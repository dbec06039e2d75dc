#pragma once
// SDK::PMMgr: runtime permissions for the game scripts, in practice the microphone. It asks
// the platform's permission service directly, and it listens on the host channel
// "permission" for results the host app reports on its own. Either way a granted
// record-audio permission leaves "player_talk_1" = "_open" in the engine's preferences, and
// every grant is announced to the listeners the scripts registered.

#include <functional>
#include <string>

#include "engine/core/ordered_dictionary.h"
#include "module/framework/host_message.h"
#include "module/framework/key.h"

namespace SDK {

class PMMgr {
 public:
  using Listener = std::function<void(const std::string&)>;

  static constexpr const char* PM_AUDIO = "android.permission.RECORD_AUDIO";
  static constexpr const char* kChannel = "permission";
  static constexpr const char* kTalkKey = "player_talk_1";

  // Registers the "permission" listener with the bridge, replacing an earlier one.
  static void Init();
  // Keys compare by identity; a key's listener is replaced.
  static void AddPmListener(const kyFramework::Key& key, Listener listener);
  static void RemovePmListener(const kyFramework::Key& key);
  // Whether the user has granted per; when not, the debug line "没有权限：" + per.
  static bool CheckPermission(const std::string& per);
  // Asks the platform to request per from the user; code is not used. The callback gets
  // true for a grant, false for a denial (for good or not).
  static void GetPermission(const std::string& per, int code, std::function<void(bool)> callback);
  // CheckPermission(PM_AUDIO), and when that is false a request with the callback; the
  // check's result.
  static bool GetPer_AUDIO(std::function<void(bool)> callback);

  // The last result the host reported for a permission (recorded, read by nobody else).
  static const engine::OrderedDictionary<std::string, int>& results() { return per_dict(); }

 private:
  struct SameObjectHash {
    std::size_t operator()(const kyFramework::Key&) const { return 0; }
  };
  struct SameObject {
    bool operator()(const kyFramework::Key& a, const kyFramework::Key& b) const { return a.sameObject(b); }
  };
  using ListenerTable = engine::OrderedDictionary<kyFramework::Key, Listener, SameObjectHash, SameObject>;

  static void onPermissionMessage(const kyFramework::Json& message);
  static void announce(const std::string& permission);
  static void markTalk();
  static engine::OrderedDictionary<std::string, int>& per_dict();
  static ListenerTable& pm_listener();
  static inline std::string audio_room_id;
};

}  // namespace SDK
