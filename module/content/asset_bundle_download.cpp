/*
 * Queues bundle loads by name and holds each one back until its dependencies are present in the
 * shared _bundles table. AddLoadAssetbundle queues a request and starts its missing dependencies;
 * repeated calls to UpdateDownloading then start the requests that are ready and complete the ones
 * that loaded or failed. An entry stays in _downloadInfo until it completes.
 */
#include "module/content/asset_bundle_download.h"

#include "module/framework/pelmar_log.h"

AssetBundleDownload::AssetBundleDownload(std::shared_ptr<BundleTable> bundles, std::shared_ptr<BundleTable> tmpCache)
    : _bundles(std::move(bundles)), _tmpCache(std::move(tmpCache)) {}

void AssetBundleDownload::SetManifest(engine::AssetBundleManifest* manifest) {
  manifest_ = engine::Ref<engine::AssetBundleManifest>(manifest);
}

void AssetBundleDownload::AddLoadAssetbundle(const std::string& bundlename, BundleCallback callback) {
  // A second request for a queued name only adds its callback, so the bundle is loaded once.
  if (auto* pending = _downloadInfo.find(bundlename)) {
    (*pending)->callback.push_back(std::move(callback));
    return;
  }
  // The list is taken once, at request time, and a later SetManifest does not alter it. Without a
  // manifest it stays empty and CanLoad lets the bundle start at once.
  std::optional<std::vector<std::string>> dependencies;
  if (engine::AssetBundleManifest* manifest = manifest_.tryGet()) {
    dependencies = manifest->GetAllDependencies(bundlename);
    for (const std::string& dependency : *dependencies) {
      if (presentBundle(*_bundles, dependency)) continue;
      // A name whose bundle the engine has unloaded is loaded again.
      _bundles->Remove(dependency);
      if (_downloadInfo.ContainsKey(dependency)) continue;
      // Queued without a dependency list of its own, so a dependency starts immediately and waits
      // for nothing.
      auto info = std::make_shared<AssetBundleDownloadInfo>(dependency, std::nullopt, BundleCallback{});
      _downloadInfo.Add(dependency, info);
      info->StartLoad("");
    }
  }
  _downloadInfo.Add(
      bundlename, std::make_shared<AssetBundleDownloadInfo>(bundlename, std::move(dependencies), std::move(callback)));
}

bool AssetBundleDownload::CanLoad(const AssetBundleDownloadInfo& info) const {
  if (!info.dependencies || info.dependencies->empty()) return true;
  for (const std::string& dependency : *info.dependencies)
    if (!presentBundle(*_bundles, dependency)) return false;
  return true;
}

bool AssetBundleDownload::waitsInVain(const AssetBundleDownloadInfo& info) const {
  if (info.isDownloading || info.bLoadError || !info.dependencies) return false;
  bool missing = false;
  for (const std::string& dependency : *info.dependencies) {
    if (presentBundle(*_bundles, dependency)) continue;
    // A missing dependency that is still queued may yet arrive. If x has failed and y is still
    // loading, the dependant is failed only after y has left the queue too.
    if (_downloadInfo.ContainsKey(dependency)) return false;
    missing = true;
  }
  return missing;
}

void AssetBundleDownload::UpdateDownloading() {
  if (_downloadInfo.empty()) return;
  std::vector<std::string> finished;
  // Entries are looked at in table order; starting one never changes the table.
  for (auto& [name, info] : std::vector<std::pair<std::string, std::shared_ptr<AssetBundleDownloadInfo>>>(
           _downloadInfo.begin(), _downloadInfo.end())) {
    // A bundle that loaded and was unloaded again before completion completes as a failure.
    if (info->Bundle.alive() || info->Bundle.destroyed() || info->bLoadError) {
      finished.push_back(name);
    } else if (CanLoad(*info) && !info->isDownloading) {
      info->StartLoad("");
    }
  }
  for (const std::string& name : finished) {
    std::shared_ptr<AssetBundleDownloadInfo> info;
    // Taken out before OnDone runs, so a request for the same name made meanwhile gets a fresh
    // entry instead of joining a finished one. A name already gone is passed over.
    if (!_downloadInfo.Remove(name, info)) continue;
    try {
      info->OnDone(*this);
    } catch (const std::exception& e) {
      // One failing completion is logged and the remaining ones still run. A bundle must be in
      // _bundles by the end of this loop, or the check below fails the dependants still waiting
      // for it.
      Pelmar_log::e(e, name + ".OnDone");
    }
    info->OnDestory();
  }
  // A dependant of a dependency that failed (or was unloaded before it could start) would
  // wait for ever: it fails too, and completes at the next pump.
  for (auto& [name, info] : _downloadInfo)
    if (waitsInVain(*info)) info->bLoadError = true;
}

void AssetBundleDownload::AddAssetBundle(const std::string& key, engine::AssetBundle* bundle) {
  // A live bundle under this key is kept and the new one is not stored; a dead entry is replaced.
  if (presentBundle(*_bundles, key)) return;
  _bundles->Set(key, engine::Ref<engine::AssetBundle>(bundle));
}

void AssetBundleDownload::RemoveCacheBundle(const std::string& key) {
  if (_tmpCache->empty() || !_tmpCache->ContainsKey(key)) return;
  // Only a live bundle is unloaded, but the entry goes either way. _bundles is not changed here.
  if (engine::AssetBundle* cached = presentBundle(*_tmpCache, key)) cached->Unload(true);
  _tmpCache->Remove(key);
}
