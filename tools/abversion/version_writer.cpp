/*
 * Turns a folder into a sorted text list of its files with their sizes and MD5 sums, and puts that
 * list, optionally signed, back into the same folder. ListFolder builds the text in memory and
 * writes nothing; WriteVersionFile calls it first, then signs, then replaces the files on disk.
 * Since the output lands in the folder being listed, the walk has to leave out what an earlier run
 * put there.
 */
#include "tools/abversion/version_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/exception.h"
#include "engine/crypto/signature.h"
#include "module/content/content_files.h"
#include "module/content/version_file.h"
#include "module/content/version_manager.h"
#include "module/framework/md5.h"

namespace abversion {
namespace {

namespace fs = std::filesystem;

// The list and its companions are matched by their whole relative path, so a file of the same name
// in a subfolder is still listed; the temporary extension is matched at the end of a path in any
// folder.
bool skipped(const std::string& path) {
  const std::string list = Manager::VersionManager::CONF_FILE_NAME;
  auto endsWith = [&](const std::string& suffix) {
    return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  return path == list || path == list + Manager::VersionManager::SIGNATURE_EXT_NAME || path == list + ".new" ||
         endsWith(Manager::VersionManager::TMP_EXT_NAME);
}

}  // namespace

bool ListFolder(const std::string& folder, const std::string& version, std::string& text, std::string& error) {
  // The version becomes the first line of the text, so a line break in it would push its remainder
  // into the lines after it.
  if (version.empty() || version.find_first_of("\r\n") != std::string::npos) {
    error = "the version must be one non-empty line";
    return false;
  }
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "not a folder: " + folder;
    return false;
  }
  std::vector<std::string> paths;
  // A failed step ends the loop through ec, which is looked at only after the loop, so a partial
  // walk is never taken for a full list.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string path = fs::relative(it->path(), folder).generic_string();
    if (skipped(path)) continue;
    // One unsuitable name fails the whole listing instead of being left out.
    if (!VersionFile::IsContentPath(path) || path.find('|') != std::string::npos ||
        path.find_first_of("\r\n") != std::string::npos) {
      error = "a file name the version file cannot hold: " + path;
      return false;
    }
    paths.push_back(path);
  }
  if (ec) {
    error = "cannot read " + folder + ": " + ec.message();
    return false;
  }
  // Directory iteration has no defined order; sorting gives an unchanged folder the same text on
  // each run.
  std::sort(paths.begin(), paths.end());
  VersionFile list(version + "\n");
  for (const auto& path : paths) {
    const fs::path file = fs::path(folder) / path;
    try {
      const auto bytes = fs::file_size(file);
      // The size is divided as a double before it is narrowed, so fractions survive: 1536 bytes
      // become 1.5.
      list.UpdateAbConf(AbConf(path, float(double(bytes) / 1024.0), MD5::Md5File(file.string())));
    } catch (const std::exception& e) {
      error = e.what();
      return false;
    }
  }
  text = list.ToString();
  return true;
}

bool WriteVersionFile(const std::string& folder, const std::string& version,
                      const std::optional<std::string>& privateKeyFile, std::string& error) {
  std::string text;
  if (!ListFolder(folder, version, text, error)) return false;
  const std::string listFile = (fs::path(folder) / Manager::VersionManager::CONF_FILE_NAME).string();
  std::optional<std::string> signature;
  if (privateKeyFile) {
    std::ifstream in(*privateKeyFile, std::ios::binary);
    if (!in) {
      error = "cannot read the key " + *privateKeyFile;
      return false;
    }
    const std::string pem{std::istreambuf_iterator<char>(in), {}};
    // Signing comes before the first write, so an unreadable or unsuitable key leaves the previous
    // list and signature as they were. The signature is made over the same string that is handed
    // to ReplaceFileText.
    signature = engine::SignEd25519(pem, text, error);
    if (!signature) {
      error = *privateKeyFile + ": " + error;
      return false;
    }
  }
  if (!Manager::ReplaceFileText(listFile, text, error)) return false;
  const std::string signatureFile = listFile + Manager::VersionManager::SIGNATURE_EXT_NAME;
  // The closing newline is added after signing and is not part of the signature.
  if (signature) return Manager::ReplaceFileText(signatureFile, *signature + "\n", error);
  // A signature of an older list must not stay beside the new one.
  std::error_code ec;
  fs::remove(signatureFile, ec);
  return true;
}

}  // namespace abversion
