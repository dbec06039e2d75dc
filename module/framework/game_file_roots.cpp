/*
 * Decides whether a path lies inside one of the game's content folders: persistent data, streaming
 * assets or the content bundles. Path and folders are first brought to the same resolved form,
 * then compared element by element. The roots are gathered anew on each call, so a changed folder
 * setting takes effect at once.
 */
#include "module/framework/game_file_roots.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/platform/device_info.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/framework/io_exceptions.h"

namespace kyFramework {

namespace {

// The content-bundle root as a plain path (it may be written as a file URL).
std::string bundleRoot() {
  std::string root = AssetBundleDownloadInfo::AB_PATH;
  const std::string prefix = AssetBundleDownloadInfo::LocalPrefix;
  if (root.rfind(prefix, 0) == 0) root.erase(0, prefix.size());
  return root;
}

std::vector<std::filesystem::path> roots() {
  engine::DeviceInfo info = engine::Device::info();
  std::vector<std::filesystem::path> found;
  // An unset folder is left out and so admits no path.
  for (const std::string& root : {info.persistentDataPath, info.streamingAssetsPath, bundleRoot()})
    if (!root.empty()) found.push_back(resolvedPath(root));
  return found;
}

// Comparing whole elements keeps "/database/x" out of "/data", which a text prefix test would let
// in. The root itself does not count as below it, with or without a trailing separator.
bool below(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  if (rootEnd != root.end()) {
    // A root written with a trailing separator ends in an empty element.
    if (std::next(rootEnd) != root.end() || !rootEnd->empty()) return false;
  }
  return pathAt != path.end() && !pathAt->empty();
}

}  // namespace

std::filesystem::path resolvedPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::filesystem::path(path).lexically_normal();
  // The weak form also accepts a file that does not exist yet: links are followed in the part that
  // exists, and the rest is normalised as text.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  if (error) return absolute.lexically_normal();
  return resolved;
}

bool resolvesBelow(const std::string& path, const std::string& root) {
  if (path.empty() || root.empty()) return false;
  return below(resolvedPath(path), resolvedPath(root));
}

bool insideGameRoots(const std::string& path) {
  if (path.empty()) return false;
  const std::filesystem::path resolved = resolvedPath(path);
  for (const auto& root : roots())
    if (below(resolved, root)) return true;
  return false;
}

void requireInsideGameRoots(const std::string& path) {
  if (!insideGameRoots(path)) throw UnauthorizedAccessException("Access to the path \"" + path + "\" is denied.");
}

}  // namespace kyFramework
