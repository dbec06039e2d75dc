/*
 * Turns a host message's JSON object into text through writeJson.
 */
#include "module/framework/host_message.h"

#include "module/framework/util_json.h"

namespace kyFramework {

std::string dumpCompact(const Json& value) { return writeJson(value); }

}  // namespace kyFramework
