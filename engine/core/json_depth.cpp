/*
 * Measures nesting with loops instead of recursion, and lets the parser run only on text whose
 * scan stayed within the limit.
 */
#include "engine/core/json_depth.h"

#include <algorithm>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

std::size_t jsonTextDepth(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        // Returns limit + 1 at the first bracket too deep, which is enough for the caller's
        // comparison.
        if (deepest > limit) return deepest;
        break;
      case ']':
      case '}':
        // An unmatched closer must not wrap the unsigned count.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

std::size_t jsonValueDepth(const Json& value) {
  if (!value.is_structured()) return 0;
  std::size_t deepest = 0;
  // Pointers into value, each with its depth: [[1],2] visits the outer array at 1 and [1] at 2.
  std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 1}};
  while (!pending.empty()) {
    auto [at, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    for (const Json& element : *at)
      if (element.is_structured()) pending.push_back({&element, depth + 1});
  }
  return deepest;
}

Json parseJsonWithinDepth(std::string_view text) {
  if (jsonTextDepth(text) > kMaxJsonDepth) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace engine
