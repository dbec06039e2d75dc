#include "engine/content/builtin_text.h"

#include <map>

namespace engine::BuiltinText {

namespace {
std::map<std::string, std::string>& resources() {
  static std::map<std::string, std::string> table;
  return table;
}
}  // namespace

void Set(const std::string& name, std::string text) { resources()[name] = std::move(text); }
void Remove(const std::string& name) { resources().erase(name); }

std::optional<std::string> Load(const std::string& name) {
  auto it = resources().find(name);
  if (it == resources().end()) return std::nullopt;
  return it->second;
}

}  // namespace engine::BuiltinText
