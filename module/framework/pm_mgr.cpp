/*
 * Grants reach the listeners by two routes that end in the same steps: the platform's answer to a
 * request made here, and messages the host sends on its channel once Init has registered the
 * handler. On both routes a record-audio grant is first written to the preferences, then the
 * listeners are told. Only the host route fills the result table.
 */
#include "module/framework/pm_mgr.h"

#include "engine/core/exception.h"
#include "engine/platform/permissions.h"
#include "engine/platform/player_prefs.h"
#include "module/framework/ky_native.h"
#include "module/framework/loger.h"

namespace SDK {

namespace {

// The result refers into message and must not outlive it. A message that is not an object fails
// like one that lacks the name.
const kyFramework::Json& member(const kyFramework::Json& message, const char* name) {
  auto found = message.is_object() ? message.find(name) : message.end();
  if (!message.is_object() || found == message.end())
    throw engine::KeyNotFoundException(std::string("The given key '") + name + "' was not present in the dictionary.");
  if (!found->is_array()) throw engine::InvalidCastException(std::string("\"") + name + "\" is not an array");
  return *found;
}

}  // namespace

engine::OrderedDictionary<std::string, int>& PMMgr::per_dict() {
  static engine::OrderedDictionary<std::string, int> results;
  return results;
}

PMMgr::ListenerTable& PMMgr::pm_listener() {
  static ListenerTable listeners;
  return listeners;
}

void PMMgr::Init() { kyFramework::kyNative::AddListener(kChannel, &PMMgr::onPermissionMessage); }

void PMMgr::AddPmListener(const kyFramework::Key& key, Listener listener) {
  pm_listener().Set(key, std::move(listener));
}

void PMMgr::RemovePmListener(const kyFramework::Key& key) { pm_listener().Remove(key); }

bool PMMgr::CheckPermission(const std::string& per) {
  bool granted = engine::Permission::HasUserAuthorizedPermission(per);
  if (!granted) Loger::Debug("没有权限：" + per);
  return granted;
}

// The grant branch tests and announces per, the name asked for; the platform's v goes only into
// the log line. The callback runs last, so a listener that throws keeps it from being called.
void PMMgr::GetPermission(const std::string& per, int /*code*/, std::function<void(bool)> callback) {
  Loger::Debug("获取权限：" + per);
  engine::PermissionCallbacks callbacks;
  callbacks.PermissionGranted = [per, callback](const std::string& v) {
    Loger::Debug("权限允许PermissionGrated:" + v);
    if (per == PM_AUDIO) markTalk();
    announce(per);
    if (callback) callback(true);
  };
  callbacks.PermissionDenied = [callback](const std::string& v) {
    Loger::Debug("权限拒绝PermissionDenied:" + v);
    if (callback) callback(false);
  };
  callbacks.PermissionDeniedAndDontAskAgain = [callback](const std::string& v) {
    Loger::Debug("权限拒绝且不再访问PermissionDAndDA:" + v);
    if (callback) callback(false);
  };
  engine::Permission::RequestUserPermission(per, std::move(callbacks));
}

// When the permission is already there, the callback is dropped uncalled and nothing is marked or
// announced, so callers must act on the returned true.
bool PMMgr::GetPer_AUDIO(std::function<void(bool)> callback) {
  bool granted = CheckPermission(PM_AUDIO);
  if (!granted) GetPermission(PM_AUDIO, 0, std::move(callback));
  return granted;
}

void PMMgr::onPermissionMessage(const kyFramework::Json& message) {
  const kyFramework::Json& names = member(message, "permission");
  const kyFramework::Json& results = member(message, "result");
  // Stops at the shorter array: three names with two results handle two pairs. A wrong type throws
  // at its own pair, after the earlier ones were recorded and announced.
  for (std::size_t i = 0; i < names.size() && i < results.size(); ++i) {
    if (!names[i].is_string()) throw engine::InvalidCastException("a permission name is not a text");
    if (!results[i].is_number_integer()) throw engine::InvalidCastException("a permission result is not an integer");
    const std::string name = names[i].get<std::string>();
    const int r = results[i].get<int>();
    per_dict().Set(name, r);
    Loger::Debug("权限：" + name + " >> " + std::to_string(r));
    // Zero and above counts as a grant: for results 0 and -1 the first name is announced, the
    // second only recorded and logged.
    if (r < 0) continue;
    if (name == PM_AUDIO) markTalk();
    announce(name);
  }
}

// In the table's order. Adding or removing a listener from inside one is refused by the
// table at its next step (InvalidOperationException), which skips the listeners after it.
void PMMgr::announce(const std::string& permission) {
  ListenerTable& listeners = pm_listener();
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    Listener listener = it->second;  // the entry may go while it runs
    if (listener) listener(permission);
  }
}

void PMMgr::markTalk() { engine::PlayerPrefs::SetString(kTalkKey, audio_room_id + "_open"); }

}  // namespace SDK
