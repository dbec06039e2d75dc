#include "module/framework/util_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/text/utf16.h"
#include "module/framework/game_file_roots.h"
#include "module/framework/io_exceptions.h"

namespace fs = std::filesystem;
using kyFramework::requireInsideGameRoots;

namespace {

const std::string& need(const OptionalText& value, const char* name) {
  if (!value) throw engine::ArgumentNullException(engine::ParamName(name));
  if (value->empty()) throw engine::ArgumentException("Empty file name is not legal.", engine::ParamName(name));
  return *value;
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

[[noreturn]] void missingPart(const std::string& path) {
  throw kyFramework::DirectoryNotFoundException("Could not find a part of the path " + quoted(path) + ".");
}

// The platform's failure for an error code met on path.
[[noreturn]] void fail(const std::string& path, const std::error_code& error) {
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system || error == std::errc::is_a_directory)
    throw kyFramework::UnauthorizedAccessException("Access to the path " + quoted(path) + " is denied.");
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) missingPart(path);
  throw kyFramework::IOException(error.message() + " : " + quoted(path));
}

bool isFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}
bool isDirectory(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}
bool exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

void requireParentDirectory(const std::string& path) {
  fs::path parent = fs::absolute(path).parent_path();
  if (!isDirectory(parent.string())) missingPart(path);
}

void requireFile(const std::string& path) {
  if (isFile(path)) return;
  if (isDirectory(path))
    throw kyFramework::UnauthorizedAccessException("Access to the path " + quoted(path) + " is denied.");
  fs::path parent = fs::absolute(path).parent_path();
  if (!isDirectory(parent.string())) missingPart(path);
  throw kyFramework::FileNotFoundException("Could not find file " + quoted(path));
}

void writeFile(const std::string& path, const char* data, std::size_t size) {
  requireInsideGameRoots(path);
  if (isDirectory(path))
    throw kyFramework::UnauthorizedAccessException("Access to the path " + quoted(path) + " is denied.");
  requireParentDirectory(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) fail(path, std::error_code(errno, std::generic_category()));
  out.write(data, std::streamsize(size));
  out.close();
  if (!out) throw kyFramework::IOException("Write error on " + quoted(path));
}

std::string readFile(const std::string& path) {
  requireFile(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, std::error_code(errno, std::generic_category()));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw kyFramework::IOException("Read error on " + quoted(path));
  return bytes;
}

char32_t unitAt(const std::string& bytes, std::size_t at, int size, bool bigEndian) {
  char32_t value = 0;
  for (int i = 0; i < size; ++i) {
    auto byte = char32_t(static_cast<unsigned char>(bytes[at + std::size_t(bigEndian ? i : size - 1 - i)]));
    value = (value << 8) | byte;
  }
  return value;
}

// The text of a file's bytes, by its byte-order mark.
std::string decodeText(const std::string& bytes) {
  auto startsWith = [&](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };
  using namespace std::string_view_literals;
  if (startsWith("\xEF\xBB\xBF"sv)) return engine::sanitizeUtf8(std::string_view(bytes).substr(3));
  int size = 0;
  bool bigEndian = false;
  if (startsWith("\xFF\xFE\x00\x00"sv))
    size = 4;
  else if (startsWith("\x00\x00\xFE\xFF"sv))
    size = 4, bigEndian = true;
  else if (startsWith("\xFF\xFE"sv))
    size = 2;
  else if (startsWith("\xFE\xFF"sv))
    size = 2, bigEndian = true;
  if (size == 0) return engine::sanitizeUtf8(bytes);
  std::string out;
  if (size == 2) {
    std::u16string units;
    for (std::size_t at = 2; at + 2 <= bytes.size(); at += 2) units += char16_t(unitAt(bytes, at, 2, bigEndian));
    out = engine::utf16ToUtf8(units);
  } else {
    for (std::size_t at = 4; at + 4 <= bytes.size(); at += 4) engine::appendUtf8(out, unitAt(bytes, at, 4, bigEndian));
  }
  // A cut-off last unit reads as one replacement character, as the runtime's decoder does.
  if ((bytes.size() - std::size_t(size)) % std::size_t(size) != 0)
    engine::appendUtf8(out, engine::kReplacementCharacter);
  return out;
}

std::vector<std::string> entries(const std::string& path, bool files) {
  if (!isDirectory(path)) {
    if (isFile(path)) throw kyFramework::IOException("The directory name is invalid: " + quoted(path));
    missingPart(path);
  }
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    bool wanted = files ? it->is_regular_file(ignored) : it->is_directory(ignored);
    if (wanted) names.push_back(it->path().filename().string());
  }
  if (error) fail(path, error);
  std::sort(names.begin(), names.end());
  const bool separated = !path.empty() && path.back() == '/';
  for (std::string& name : names) name = path + (separated ? "" : "/") + name;
  return names;
}

}  // namespace

bool Util_File::Exists(const OptionalText& path) { return path && !path->empty() && isFile(*path); }

void Util_File::WriteAllText(const OptionalText& path, const OptionalText& text) {
  const std::string& target = need(path, "path");
  const std::string content = text ? *text : std::string();
  writeFile(target, content.data(), content.size());
}

void Util_File::WriteAllBytes(const OptionalText& path, const std::optional<std::vector<std::uint8_t>>& bytes) {
  const std::string& target = need(path, "path");
  if (!bytes) throw engine::ArgumentNullException(engine::ParamName("bytes"));
  writeFile(target, reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

std::string Util_File::ReadAllText(const OptionalText& path) { return decodeText(readFile(need(path, "path"))); }

std::vector<std::uint8_t> Util_File::ReadAllBytes(const OptionalText& path) {
  std::string bytes = readFile(need(path, "path"));
  return {bytes.begin(), bytes.end()};
}

void Util_File::Delete(const OptionalText& path) {
  const std::string& target = need(path, "path");
  requireInsideGameRoots(target);
  if (isDirectory(target))
    throw kyFramework::UnauthorizedAccessException("Access to the path " + quoted(target) + " is denied.");
  requireParentDirectory(target);
  std::error_code error;
  fs::remove(target, error);
  if (error) fail(target, error);
}

void Util_File::Move(const OptionalText& source, const OptionalText& dest) {
  const std::string& from = need(source, "sourceFileName");
  const std::string& to = need(dest, "destFileName");
  requireInsideGameRoots(from);
  requireInsideGameRoots(to);
  requireFile(from);
  if (exists(to)) throw kyFramework::IOException("Cannot create a file when that file already exists.");
  requireParentDirectory(to);
  std::error_code error;
  fs::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    fs::copy_file(from, to, error);
    if (!error) fs::remove(from, error);
  }
  if (error) fail(from, error);
}

void Util_File::Copy(const OptionalText& source, const OptionalText& dest) {
  const std::string& from = need(source, "sourceFileName");
  const std::string& to = need(dest, "destFileName");
  requireInsideGameRoots(to);
  requireFile(from);
  if (exists(to)) throw kyFramework::IOException("The file " + quoted(to) + " already exists.");
  requireParentDirectory(to);
  std::error_code error;
  fs::copy_file(from, to, error);
  if (error) fail(to, error);
}

bool Util_Directory::Exists(const OptionalText& path) { return path && !path->empty() && isDirectory(*path); }

void Util_Directory::CreateDirectory(const OptionalText& path) {
  const std::string& target = need(path, "path");
  if (isDirectory(target)) return;
  requireInsideGameRoots(target);
  std::error_code error;
  fs::create_directories(target, error);
  if (error == std::errc::file_exists || error == std::errc::not_a_directory)
    throw kyFramework::IOException("Cannot create " + quoted(target) +
                                   " because a file with the same name already exists.");
  if (error) fail(target, error);
}

void Util_Directory::Delete(const OptionalText& path) { Delete(path, false); }

void Util_Directory::Delete(const OptionalText& path, bool recursive) {
  const std::string& target = need(path, "path");
  requireInsideGameRoots(target);
  if (!isDirectory(target)) {
    if (isFile(target)) throw kyFramework::IOException("The directory name is invalid: " + quoted(target));
    missingPart(target);
  }
  std::error_code error;
  if (recursive) {
    fs::remove_all(target, error);
  } else {
    if (!fs::is_empty(target, error) && !error)
      throw kyFramework::IOException("Directory not empty : " + quoted(target));
    if (!error) fs::remove(target, error);
  }
  if (error) fail(target, error);
}

std::vector<std::string> Util_Directory::GetFiles(const OptionalText& path) {
  return entries(need(path, "path"), true);
}
std::vector<std::string> Util_Directory::GetDirectories(const OptionalText& path) {
  return entries(need(path, "path"), false);
}

void Util_Directory::Move(const OptionalText& source, const OptionalText& dest) {
  const std::string& from = need(source, "sourceDirName");
  const std::string& to = need(dest, "destDirName");
  requireInsideGameRoots(from);
  requireInsideGameRoots(to);
  if (!isDirectory(from)) {
    if (isFile(from)) throw kyFramework::IOException("The directory name is invalid: " + quoted(from));
    missingPart(from);
  }
  if (exists(to)) throw kyFramework::IOException("Cannot create a file when that file already exists.");
  requireParentDirectory(to);
  std::error_code error;
  fs::rename(from, to, error);
  if (error) fail(from, error);
}
