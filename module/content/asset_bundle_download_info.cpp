/*
 * Carries one bundle load from the choice of its path to the delivery of its result. StartLoad
 * picks a root, checks the name and the resolved path, and hands a coroutine to the resource
 * manager. The coroutine leaves its outcome in the entry, either as Bundle or, through fail, as
 * bLoadError. OnDone then passes a loaded bundle to the loader and answers the waiting callbacks.
 * An entry must be owned by a shared_ptr before StartLoad, which calls shared_from_this.
 */
#include "module/content/asset_bundle_download_info.h"

#include <filesystem>

#include "engine/net/web_request.h"
#include "module/content/asset_bundle_download.h"
#include "module/content/resource_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/game_file_roots.h"
#include "module/framework/pelmar_log.h"

namespace {

constexpr const char* kLoadTag = "AssetBundleDownloadInfo.LoadAssetBundle";

// Calls one waiting callback; a callback that throws is reported and the others still run.
void callGuarded(const BundleCallback& callback, engine::AssetBundle* bundle, const std::string& error,
                 const std::string& bundlename) {
  if (!callback) return;
  try {
    callback(bundle, error);
  } catch (const std::exception& e) {
    Pelmar_log::e(e, bundlename + ".OnDone");
  }
}

// The load routine, holding its entry so that the entry outlives the loader if need be.
engine::Routine loadAssetBundle(std::shared_ptr<AssetBundleDownloadInfo> info, std::string loadUrl,
                                std::function<void(const std::string&, const std::string&)> fail) {
  std::string url = loadUrl.find(AssetBundleDownloadInfo::LocalPrefix) != std::string::npos
                        ? loadUrl
                        : AssetBundleDownloadInfo::LocalPrefix + loadUrl;
  auto request = engine::WebRequest::GetAssetBundle(url);
  co_yield request->SendWebRequest();
  engine::AssetBundle* bundle = request->assetBundle();
  // A request that ends without an error but also without a bundle counts as failed, with the text
  // "no bundle".
  if (request->error().empty() && bundle) {
    info->Bundle = bundle;
    Pelmar_log::l(" load finish:" + url, kLoadTag);
  } else {
    fail(request->error().empty() ? std::string("no bundle") : request->error(), url);
  }
}

}  // namespace

AssetBundleDownloadInfo::AssetBundleDownloadInfo(std::string name, std::optional<std::vector<std::string>> deps,
                                                 BundleCallback cb)
    : bundlename(std::move(name)), dependencies(std::move(deps)) {
  callback.push_back(std::move(cb));
}

namespace {

// A root or path that may be written as a file URL, as a plain path.
std::string plainPath(const std::string& path) {
  const std::string prefix = AssetBundleDownloadInfo::LocalPrefix;
  return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

}  // namespace

bool AssetBundleDownloadInfo::LeavesBundleRoot(const std::string& name) {
  if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return true;
  if (name.size() >= 2 && name[1] == ':') return true;  // a drive letter
  std::size_t start = 0;
  // Looks at one path part per turn. "ui/../x" gives "ui" and then "..", which returns true;
  // "a..b" is a single part of four characters and passes. With <= the empty part after a trailing
  // separator is visited too, and compare accepts a start equal to the size.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

// The waiting callbacks are not called here; OnDone answers them. Without a manager or a manifest
// the bundle counts as unlisted and is reported as Unnecessary.
void AssetBundleDownloadInfo::fail(const std::string& error, const std::string& url) {
  Pelmar_log::e(url + ":" + error, kLoadTag);
  auto* manager = Manager::ResourceManager::Instance();
  const bool listed = manager && manager->_NeedLoad(bundlename);
  Manager::ResourceManager::LoadBundleOrAssetError(
      error, url, listed ? LoadABErrorTypeEnum::NotExistOrBreak : LoadABErrorTypeEnum::Unnecessary);
  bLoadError = true;
}

void AssetBundleDownloadInfo::StartLoad(const std::string& dependency) {
  // AB_PATH is static, so the first load to find it empty fills it for the later ones too.
  if (AB_PATH.empty()) AB_PATH = AppConst::StreamingAssetsABPath().value_or("");
  // Set ahead of the checks, so an entry refused below counts as started as well as failed.
  isDownloading = true;
  std::string path = AB_PATH + bundlename;
  // Names come from scripts and from the manifest: nothing outside the root is read.
  if (LeavesBundleRoot(bundlename)) {
    fail("the bundle name leaves the bundle root", LocalPrefix + path);
    return;
  }
  const auto& persistent = AppConst::PersistentDataABPath();
  std::error_code ec;
  std::string root = AB_PATH;
  // Only the persistent root has a fallback: if "/p/ui/a.ab" is missing, "/s/ui/a.ab" under the
  // streaming root is used. The root changes together with the path, because the link check below
  // compares the two.
  if (persistent && AB_PATH == *persistent && !std::filesystem::exists(path, ec)) {
    root = AppConst::StreamingAssetsABPath().value_or("");
    path = root + bundlename;
  }
  // A symbolic link inside the root may point anywhere: what is read is the file the path
  // resolves to, and it must stand below the resolved root too.
  if (std::filesystem::exists(path, ec) && !kyFramework::resolvesBelow(plainPath(path), plainPath(root))) {
    fail("the bundle path leads out of the bundle root through a link", LocalPrefix + path);
    return;
  }
  Pelmar_log::l(dependency.empty() ? "load asset:" + path : dependency + " load asset:" + path,
                "AssetBundleDownloadInfo.StartLoad");

  auto* manager = Manager::ResourceManager::Instance();
  if (!manager) {
    fail("no resource manager runs the load", LocalPrefix + path);
    return;
  }
  // The coroutine and the failure callback both hold this pointer, so the entry stays valid even
  // if the pending table drops it before the request ends.
  auto self = shared_from_this();
  manager->StartCoroutine(loadAssetBundle(
      self, path, [self](const std::string& error, const std::string& url) { self->fail(error, url); }));
}

bool AssetBundleDownloadInfo::OnDone(AssetBundleDownload& download) {
  // A bundle that was loaded but unloaded again by the engine before this point takes the failure
  // branch.
  if (engine::AssetBundle* bundle = Bundle.tryGet()) {
    download.RemoveCacheBundle(bundlename);
    download.AddAssetBundle(bundlename, bundle);
    // The list is taken out before the calls, so a callback that adds another one to this entry
    // does not change the vector being walked. A moved-from vector has no guaranteed content,
    // hence the explicit reset.
    auto waiting = std::move(callback);
    callback = {};
    // The reference is read anew for each callback, since an earlier callback may have had the
    // bundle unloaded; a stale pointer is then not passed on.
    for (auto& cb : waiting) callGuarded(cb, Bundle.tryGet(), "", bundlename);
    return true;
  }
  Pelmar_log::e("load bundle:" + bundlename + " error, => ", "");
  auto waiting = std::move(callback);
  callback = {};
  for (auto& cb : waiting) callGuarded(cb, nullptr, "error", bundlename);
  return false;
}

// Drops the waiting callbacks without answering them.
void AssetBundleDownloadInfo::OnDestory() { callback.clear(); }
