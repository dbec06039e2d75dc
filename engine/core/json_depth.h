#pragma once
// The deepest nesting accepted in a JSON value that comes from outside (a host, a script, a
// bundle), and the checks that keep deeper ones out. Texts are checked before they are
// parsed, and values built piece by piece are checked as they grow: every recursive walk
// over a value held (copying, comparing, masking, building objects from it) then stays
// within a known depth, whatever the stack of the thread doing it.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Objects and arrays nested more than this many levels deep are refused.
inline constexpr std::size_t kMaxJsonDepth = 512;

// How deep the arrays and objects of a JSON text nest (0 for a scalar), counted without
// parsing it; brackets inside strings do not count. Stops counting past `limit`.
std::size_t jsonTextDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);
// The same for a value: a scalar is 0, an empty array or object 1. Walks without recursion.
std::size_t jsonValueDepth(const nlohmann::ordered_json& value);

// Parses a JSON text no deeper than kMaxJsonDepth; a discarded value when it is not JSON or
// nests deeper.
nlohmann::ordered_json parseJsonWithinDepth(std::string_view text);

}  // namespace engine
