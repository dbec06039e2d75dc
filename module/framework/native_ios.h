#pragma once
// The place of a sender for another platform: nothing is sent from here.

#include <string>

#include "module/framework/host_message.h"

class native_ios {
 public:
  // Turns a given map into JSON text and drops it.
  static void SSendToIOS(const std::string& key, const std::string& method,
                         const kyFramework::StringMap* data = nullptr);
};
