#pragma once
// The far end of the bridge: whatever receives the module's outgoing messages (the Java
// bridge class through JNI, a C callback, a recording host in tests). The host layer
// installs one with native_android::SetHost.

#include <string>

#include "module/framework/host_message.h"

namespace kyFramework {

class NativeHost {
 public:
  virtual ~NativeHost() = default;
  // Hands one message over; the entries in the map's order. Throws when it cannot.
  virtual void SendToJava(const std::string& key, const std::string& method, const StringMap& data) = 0;
};

}  // namespace kyFramework
