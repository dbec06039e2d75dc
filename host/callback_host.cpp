/*
 * Passes outgoing messages to the registered C callback as parallel arrays that borrow the map's
 * strings for the length of the call.
 */
#include "host/callback_host.h"

#include <vector>

#include "engine/core/exception.h"

namespace host {

void CallbackHost::setCallback(gamemodule_message_fn callback, void* user) {
  std::lock_guard lock(mutex_);
  callback_ = callback;
  user_ = user;
}

void CallbackHost::SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) {
  gamemodule_message_fn callback;
  void* user;
  {
    // Callback and user pointer are copied as a pair, and the lock ends before the call, so the
    // callback may itself call setCallback without deadlock.
    std::lock_guard lock(mutex_);
    callback = callback_;
    user = user_;
  }
  if (!callback) throw engine::InvalidOperationException("no message callback is registered");
  std::vector<const char*> names;
  std::vector<const char*> values;
  names.reserve(data.size());
  values.reserve(data.size());
  for (const auto& [name, value] : data) {
    names.push_back(name.c_str());
    values.push_back(value.c_str());
  }
  callback(user, key.c_str(), method.c_str(), names.data(), values.data(), names.size());
}

}  // namespace host
