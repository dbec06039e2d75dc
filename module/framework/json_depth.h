#pragma once
// The deepest nesting the module accepts in a JSON value, and the checks that keep deeper
// ones out. Texts from the host and the scripts are checked before they are parsed, and
// values the scripts build are checked as they grow: every walk over a value the module
// holds (copying, comparing, masking, writing) then stays within a known depth, whatever
// the stack of the thread doing it.

#include <cstddef>
#include <string_view>

#include "module/framework/host_message.h"

namespace kyFramework {

// Objects and arrays nested more than this many levels deep are refused.
inline constexpr std::size_t kMaxJsonDepth = 512;

// How deep the arrays and objects of a JSON text nest (0 for a scalar), counted without
// parsing it; brackets inside strings do not count. Stops counting past `limit`.
std::size_t jsonTextDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);
// The same for a value: a scalar is 0, an empty array or object 1. Walks without recursion.
std::size_t jsonValueDepth(const Json& value);

// Parses a JSON text no deeper than kMaxJsonDepth; a discarded value when it is not JSON or
// nests deeper.
Json parseJsonWithinDepth(std::string_view text);

}  // namespace kyFramework
