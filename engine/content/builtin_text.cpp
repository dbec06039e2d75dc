/*
 * Looks a text up in an in-memory table first and then as a file in the configured folder. An
 * entry put in by Set hides the file of the same name until Remove. Files are read again on each
 * Load, as their text is not stored in the table.
 */
#include "engine/content/builtin_text.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "engine/core/debug.h"

namespace engine::BuiltinText {

namespace {
// A function-local static is built on first use, so Set also works during static initialization
// elsewhere.
std::map<std::string, std::string>& resources() {
  static std::map<std::string, std::string> table;
  return table;
}

std::filesystem::path& folder() {
  static std::filesystem::path path;
  return path;
}

bool plainName(const std::string& name) {
  // The length 3 is needed: without it the string would end at the NUL, which would then not be
  // searched for.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> readFile(const std::string& name) {
  const std::filesystem::path path = folder() / (name + ".txt");
  std::error_code error;
  // A missing file is an ordinary miss and logs nothing, unlike the failures below.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes) {
    Debug::LogError("The built-in resource \"" + name + "\" (" + path.string() + ") is " +
                    (error ? "unreadable" : "larger than " + std::to_string(kMaxFileBytes) + " bytes"));
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Debug::LogError("The built-in resource \"" + name + "\" (" + path.string() + ") is unreadable");
    return std::nullopt;
  }
  return text;
}
}  // namespace

void Set(const std::string& name, std::string text) { resources()[name] = std::move(text); }
void Remove(const std::string& name) { resources().erase(name); }

void SetFolder(std::filesystem::path path) { folder() = std::move(path); }
const std::filesystem::path& Folder() { return folder(); }

std::optional<std::string> Load(const std::string& name) {
  auto it = resources().find(name);
  if (it != resources().end()) return it->second;
  if (folder().empty() || !plainName(name)) return std::nullopt;
  return readFile(name);
}

}  // namespace engine::BuiltinText
