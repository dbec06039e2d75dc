#pragma once
// The far end of the C ABI: every outgoing message goes to the C callback the host
// registered, as channel key, method name and the map's names and values in its order.

#include <mutex>

#include "gamemodule/gamemodule.h"
#include "module/framework/native_host.h"

namespace host {

class CallbackHost : public kyFramework::NativeHost {
 public:
  void setCallback(gamemodule_message_fn callback, void* user);
  // Throws when no callback is registered.
  void SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) override;

 private:
  std::mutex mutex_;
  gamemodule_message_fn callback_ = nullptr;
  void* user_ = nullptr;
};

}  // namespace host
