/*
 * Reads a regular file whole: it checks the path, measures the size by seeking to the end, then
 * reads that many bytes in one call.
 */
#include "engine/content/file_bytes.h"

#include <filesystem>
#include <fstream>

namespace engine {

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  std::error_code ec;
  // The error_code overload reports failure without throwing; a directory is also answered as not
  // found.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "file not found: " + path;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read file: " + path;
    return false;
  }
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) {
    error = "cannot read file: " + path;
    return false;
  }
  out.resize(std::size_t(size));
  // An empty file skips the read and succeeds with an empty out.
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
    error = "cannot read file: " + path;
    out.clear();
    return false;
  }
  return true;
}

}  // namespace engine
