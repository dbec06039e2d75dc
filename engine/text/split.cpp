/*
 * Scans forward from one separator to the next, copying each piece into its own string, so the
 * parts outlive the viewed text.
 */
#include "engine/text/split.h"

namespace engine {

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

}  // namespace engine
