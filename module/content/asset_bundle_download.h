#pragma once
// The bundle loader: pending loads by bundle name, each with the callbacks of everybody who
// asked. A requested bundle's dependencies (from the manifest) start at once; the bundle
// itself starts from the per-frame pump once they are all loaded, and the pump completes
// finished loads by calling their callbacks.

#include <memory>
#include <string>

#include "engine/content/asset_bundle_manifest.h"
#include "engine/core/ordered_dictionary.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/bundle_tables.h"

class AssetBundleDownload {
 public:
  using PendingTable = engine::OrderedDictionary<std::string, std::shared_ptr<AssetBundleDownloadInfo>>;

  // Both tables are the resource manager's own objects.
  AssetBundleDownload(std::shared_ptr<BundleTable> bundles, std::shared_ptr<BundleTable> tmpCache);

  void SetManifest(engine::AssetBundleManifest* manifest);
  void AddLoadAssetbundle(const std::string& bundlename, BundleCallback callback);
  void UpdateDownloading();
  bool CanLoad(const AssetBundleDownloadInfo& info) const;
  // Adds the bundle unless a present bundle is there under the key.
  void AddAssetBundle(const std::string& key, engine::AssetBundle* bundle);
  void RemoveCacheBundle(const std::string& key);

  const PendingTable& pending() const { return _downloadInfo; }
  engine::AssetBundleManifest* manifest() const { return manifest_.tryGet(); }

 private:
  // A waiting entry none of whose missing dependencies is still on its way can never start.
  bool waitsInVain(const AssetBundleDownloadInfo& info) const;

  engine::Ref<engine::AssetBundleManifest> manifest_;
  PendingTable _downloadInfo;
  std::shared_ptr<BundleTable> _bundles;
  std::shared_ptr<BundleTable> _tmpCache;
};
