#pragma once
// The sender of outgoing host messages. On the device it calls the static Java method
// "SendToJava"(String, String, java.util.HashMap) of the host's bridge class; which far end
// it reaches is whatever NativeHost the host layer installed.

#include <memory>
#include <string>

#include "module/framework/host_message.h"
#include "module/framework/native_host.h"

namespace kyFramework {

class native_android {
 public:
  // The host's Java bridge class; the JNI host makes one instance of it.
  static constexpr const char* JAVA_CLASS = "com.fendo3d.player.FendoToNative";

  // Sends at once, on the calling thread; an absent map goes out as an empty one. Throws
  // when no host is installed or the host fails.
  static void SendToJava(const std::string& key, const std::string& method, const StringMap* data = nullptr);

  static void SetHost(std::shared_ptr<NativeHost> host);
  static std::shared_ptr<NativeHost> Host();
};

}  // namespace kyFramework
