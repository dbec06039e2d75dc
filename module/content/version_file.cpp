#include "module/content/version_file.h"

#include "engine/text/white_space.h"
#include "module/framework/loger.h"

namespace {

std::vector<std::string> lines(const std::string& data) {
  std::string text;
  text.reserve(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') continue;
    text += data[i];
  }
  std::vector<std::string> result;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find('\n', start);
    result.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return result;
    start = end + 1;
  }
}

}  // namespace

bool VersionFile::IsContentPath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
  if (path.find('\0') != std::string::npos) return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  std::size_t start = 0;
  for (;;) {
    const auto slash = path.find('/', start);
    const std::string part = path.substr(start, slash - start);
    if (part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

VersionFile::VersionFile(const std::string& data) : vDate(data) {
  if (engine::trimWhiteSpace(data).empty()) {
    Loger::Debug("------------------ Version File error !!! --------------------");
    return;
  }
  auto all = lines(data);
  fVersion = all[0];
  dicAB.emplace();
  for (std::size_t i = 1; i < all.size(); ++i) {
    AbConf entry(all[i]);
    if (!entry.path || engine::trimWhiteSpace(*entry.path).empty()) continue;
    if (!IsContentPath(*entry.path)) {
      Loger::Error("Content path outside the content root refused: " + *entry.path);
      refusedPaths.push_back(*entry.path);
      continue;
    }
    if (dicAB->ContainsKey(*entry.path)) continue;
    if (dicAB->size() >= kMaxEntries) {
      tooManyEntries = true;
      break;
    }
    dicAB->Add(*entry.path, entry);
  }
}

void VersionFile::UpdateAbConf(const AbConf& abConf) {
  if (!abConf.path) return;
  if (!dicAB) dicAB.emplace();
  dicAB->Set(*abConf.path, abConf);
}

std::string VersionFile::ToString() const {
  std::string text = fVersion + "\n";
  if (dicAB)
    for (const auto& [path, entry] : *dicAB) text += entry.ToString() + "\n";
  return text;
}

int VersionFile::CompareVersion(const VersionFile& file) const {
  return fVersion != file.fVersion && file.fVersion.find('.') != std::string::npos ? 1 : 0;
}
