#pragma once
// One pending bundle load: the bundle's name (its path below the content-bundle root), the
// callbacks of everybody waiting for it, the dependencies the manifest lists for it, and
// the outcome of its load routine.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/core/routine.h"
#include "module/content/bundle_tables.h"

class AssetBundleDownload;

class AssetBundleDownloadInfo : public std::enable_shared_from_this<AssetBundleDownloadInfo> {
 public:
  // The content-bundle root, a directory path ending in "/"; empty until set.
  static inline std::string AB_PATH;
  static constexpr const char* LocalPrefix = "file://";

  AssetBundleDownloadInfo(std::string bundlename, std::optional<std::vector<std::string>> dependencies,
                          BundleCallback callback);

  std::string bundlename;
  // In registration order; may hold empty (null) callbacks.
  std::vector<BundleCallback> callback;
  // Null for a bundle started as someone's dependency, or when no manifest was known.
  std::optional<std::vector<std::string>> dependencies;
  engine::Ref<engine::AssetBundle> Bundle;
  bool isDownloading = false;
  bool bLoadError = false;

  // Starts the load routine on the resource manager; the text only changes the log line.
  void StartLoad(const std::string& dependency);
  // Completes the entry: every waiting callback gets the bundle, or none; true on success.
  bool OnDone(AssetBundleDownload& download);
  void OnDestory();

  // True for a name that would leave the bundle root: an absolute path or a ".." part.
  static bool LeavesBundleRoot(const std::string& name);

 private:
  engine::Routine LoadAssetBundle(std::string loadUrl);
  // Marks the load failed and reports it to the host.
  void fail(const std::string& error, const std::string& url);
};
