#pragma once
// VersionFile: the content version file "files.txt", the content version on its first line
// and one AbConf line per content file. It keeps the raw text it was read from, so that a
// fresh copy can be parsed and a signed file written back byte for byte.
//
// Paths are content names under the content root: an entry whose path would leave it (a ".."
// part, an absolute path, a drive letter, a backslash) is refused, logged with its name and
// kept in refusedPaths instead of the entries.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_dictionary.h"
#include "module/content/ab_conf.h"

class VersionFile {
 public:
  using Entries = engine::OrderedDictionary<std::string, AbConf>;

  // The most entries a version file may list.
  static constexpr std::size_t kMaxEntries = 100000;

  explicit VersionFile(const std::string& data);

  // Replaces the entry of the same path, or adds it at the end.
  void UpdateAbConf(const AbConf& abConf);
  // The version line, then one line per entry in first-added order, each ended by "\n".
  std::string ToString() const;
  // 1 when the versions differ and the other file's version contains ".", else 0.
  int CompareVersion(const VersionFile& file) const;

  // True for a relative content name that stays under the content root.
  static bool IsContentPath(const std::string& path);

  std::string fVersion;
  std::string vDate;
  // Absent when the text was blank.
  std::optional<Entries> dicAB;
  // Entries refused for their path, and lines past kMaxEntries, in file order.
  std::vector<std::string> refusedPaths;
  bool tooManyEntries = false;
};
