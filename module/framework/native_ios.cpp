/*
 * Turns a given map into JSON text and discards it; without a map it returns at once.
 */
#include "module/framework/native_ios.h"

#include "module/framework/util_json.h"

void native_ios::SSendToIOS(const std::string& /*key*/, const std::string& /*method*/,
                            const kyFramework::StringMap* data) {
  if (!data) return;
  [[maybe_unused]] std::string discarded = Util_Json::toJson(*data);
}
