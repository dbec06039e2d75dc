#pragma once
// The two shapes of a host message: the JSON object the host sends in (its member order
// kept, since listeners walk it), and the ordered text map the module sends out.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ordered_dictionary.h"

namespace kyFramework {

using Json = nlohmann::ordered_json;
using StringMap = engine::OrderedDictionary<std::string, std::string>;

// Compact JSON text from the module's one writer (writeJson, util_json.h); ill-formed UTF-8
// inside strings becomes U+FFFD instead of failing.
std::string dumpCompact(const Json& value);

}  // namespace kyFramework
