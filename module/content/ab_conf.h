#pragma once
// AbConf: one entry of the content version file, a content file's relative path, its size
// in kilobytes and its MD5 (lower-case hexadecimal), written "path|size|md5".

#include <optional>
#include <string>

class AbConf {
 public:
  static constexpr int ARGS_NUM = 3;

  AbConf() = default;
  // One entry line. A blank line, or one without exactly ARGS_NUM parts, leaves every field
  // empty (no path, size 0, no MD5). A size that does not read as a number is 0.
  explicit AbConf(const std::string& data);
  AbConf(std::string path, float fileSize, std::string md5)
      : path(std::move(path)), fileSize(fileSize), md5(std::move(md5)) {}

  std::optional<std::string> path;
  float fileSize = 0.0f;  // kilobytes
  std::optional<std::string> md5;

  // "path|size|md5", the size as the managed runtime writes a float.
  std::string ToString() const;
};
