/*
 * Turns one member of a JSON message into an optional text.
 */
#include "module/shell/game_data.h"

#include "engine/text/white_space.h"

namespace Manager {

std::optional<std::string> gameDataMember(const kyFramework::Json& data, const char* name) {
  if (!data.is_object()) return std::nullopt;
  auto it = data.find(name);
  if (it == data.end() || it->is_null()) return std::nullopt;
  std::string text = it->is_string() ? it->get<std::string>() : it->dump();
  // Trimming serves this test alone: " 7 " is returned with its spaces.
  if (engine::trimWhiteSpace(text).empty()) return std::nullopt;
  return text;
}

}  // namespace Manager
