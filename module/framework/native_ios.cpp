/*
 * Serialises a given map and drops the text; a null map skips even that.
 */
#include "module/framework/native_ios.h"

void native_ios::SSendToIOS(const std::string& /*key*/, const std::string& /*method*/,
                            const kyFramework::StringMap* data) {
  if (!data) return;
  [[maybe_unused]] std::string discarded = kyFramework::dumpCompact(kyFramework::mapToJson(*data));
}
