/*
 * Builds JSON objects from text maps entry by entry and prints JSON values as text without line
 * breaks.
 */
#include "module/framework/host_message.h"

namespace kyFramework {

Json mapToJson(const StringMap& map) {
  Json object = Json::object();
  for (const auto& [name, value] : map) object[name] = value;
  return object;
}

std::string dumpCompact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kyFramework
