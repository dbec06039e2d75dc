/*
 * Manages the life of the content system: it creates the bundle loader on demand, loads the
 * manifest, answers bundle requests and releases everything at the end. InitABManifestData comes
 * first, since without a manifest no dependencies are known. A request is answered at once from
 * the shared bundle table or handed to the loader, which Update pumps. Clear empties the tables
 * but keeps the loader, while CleanUp retires the loader and gives up the instance as well.
 */
#include "module/content/resource_manager.h"

#include "engine/content/asset_store.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "module/framework/ky_native.h"
#include "module/framework/pelmar_log.h"
#include "module/shell/game_data.h"
#include "module/shell/game_manager.h"
#include "module/shell/game_start_watch.h"

namespace Manager {
namespace {

constexpr const char* kManifestBundle = "ab";
constexpr const char* kManifestAsset = "AssetBundleManifest";
constexpr const char* kManifestTag = "ResourceManager.InitABMainfestData";

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A key of the game-init object as text; empty when absent, null, empty or white space.
std::string gameDataText(const char* key) {
  const auto& data = GameManager::GameData;
  return data ? gameDataMember(*data, key).value_or(std::string()) : std::string();
}

}  // namespace

void ResourceManager::Awake() {
  if (_instance.alive() && _instance.get() != this) {
    engine::Object::Destroy(this);
    return;
  }
  _instance = engine::Ref<ResourceManager>(this);
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ResourceManager::Update() {
  if (_download) _download->UpdateDownloading();
}

// The loader gets the same table objects that this class reads, so a bundle it adds is seen here
// directly.
void ResourceManager::ensureDownload() {
  if (_download) return;
  if (!_dicBundle) _dicBundle = std::make_shared<BundleTable>();
  if (!_dicCacheBundles) _dicCacheBundles = std::make_shared<BundleTable>();
  _download = std::make_unique<AssetBundleDownload>(_dicBundle, _dicCacheBundles);
}

void ResourceManager::InitABManifestData(Finish finish) {
  // Stays false until the manifest has arrived. On failure it remains false and finish is not
  // called.
  isInit = false;
  ensureDownload();
  // The callback may run after this component is destroyed, so it holds a checked reference
  // instead of the bare this pointer.
  engine::Ref<ResourceManager> self(this);
  _download->AddLoadAssetbundle(kManifestBundle, [self, finish](engine::AssetBundle* bundle, const std::string& error) {
    if (!self.alive()) return;
    ResourceManager& manager = *self.get();
    if (!bundle) {
      GameStartWatch::fail("the bundle manifest did not load: " + error);
      Pelmar_log::e("Load assetbundle error:  => " + error, kManifestTag);
      return;
    }
    manager._assetbundle = engine::Ref<engine::AssetBundle>(bundle);
    auto* manifest = bundle->LoadAsset<engine::AssetBundleManifest>(kManifestAsset);
    // A manifest bundle without its manifest is a load error: the game would start with no
    // dependency data at all.
    if (!manifest) {
      GameStartWatch::fail("the bundle manifest " + bundle->name() + " holds no " + kManifestAsset);
      Pelmar_log::e("Load assetbundle error:  => no " + std::string(kManifestAsset) + " in " + bundle->name(),
                    kManifestTag);
      LoadBundleOrAssetError("AssetBundle loadAsset error", bundle->name(), LoadABErrorTypeEnum::Analysis);
      return;
    }
    manager._manifest = engine::Ref<engine::AssetBundleManifest>(manifest);
    // From here on the loader can look up dependencies. The pointer is tested because CleanUp may
    // have moved the loader away before the answer came.
    if (manager._download) manager._download->SetManifest(manifest);
    Pelmar_log::l("Init finish", kManifestTag);
    // Set before finish runs, so code called from there already sees the manager as ready.
    manager.isInit = true;
    if (finish) finish();
  });
}

std::string ResourceManager::GetAbName(const std::string& abname) {
  // "ui/main" becomes "ui/main.ab", and "ui/main.ab" stays as it is. The case of the letters is
  // not changed.
  return endsWith(abname, ".ab") ? abname : abname + ".ab";
}

// An exact comparison with each name in the manifest. Without a manifest the answer is false,
// which makes a failed load be reported as Unnecessary.
bool ResourceManager::_NeedLoad(const std::string& abName) const {
  engine::AssetBundleManifest* manifest = _manifest.tryGet();
  if (!manifest) return false;
  for (const std::string& name : manifest->GetAllAssetBundles())
    if (name == abName) return true;
  return false;
}

// Without a manifest no dependency counts as missing. The bundle table must exist already, so the
// caller runs ensureDownload first.
bool ResourceManager::_HasDependentNoLoad(const std::string& abname) const {
  engine::AssetBundleManifest* manifest = _manifest.tryGet();
  if (!manifest) return false;
  for (const std::string& dependency : manifest->GetAllDependencies(abname))
    if (!presentBundle(*_dicBundle, dependency)) return true;
  return false;
}

void ResourceManager::AsyncLoadAssetBundle(const std::string& abname, BundleCallback callback) {
  const std::string name = GetAbName(abname);
  ensureDownload();
  // A bundle that is present with all its dependencies is answered before this method returns, so
  // callers must be ready for an immediate callback. If a dependency has been unloaded, the
  // request goes through the loader even though the bundle itself is there.
  if (engine::AssetBundle* bundle = presentBundle(*_dicBundle, name); bundle && !_HasDependentNoLoad(name)) {
    if (callback) callback(bundle, "");
    return;
  }
  _download->AddLoadAssetbundle(name, std::move(callback));
}

void ResourceManager::LoadBundleOrAssetError(const std::string& error, const std::string& resPath,
                                             LoadABErrorTypeEnum errorType) {
  kyFramework::StringMap map;
  // With game version "1.2" and error "no bundle" the text is "Version:1.2,error:no bundle". A
  // missing version leaves that place empty.
  map.Set("errorInfo", "Version:" + gameDataText("gameVersion") + ",error:" + error);
  map.Set("filePath", resPath);
  map.Set("gameType", gameDataText("gameType"));
  // Sent as the decimal number of the enum value, so NotExistOrBreak goes out as "0" and changing
  // the enum's numbers changes what the host receives.
  map.Set("errorType", std::to_string(static_cast<std::int32_t>(errorType)));
  kyFramework::kyNative::SendToNative("pel", "uop_load_error", &map);
}

void ResourceManager::Clear() {
  for (BundleTable* table : {_dicBundle.get(), _dicCacheBundles.get()}) {
    // The tables do not exist until the first request has created the loader.
    if (!table) continue;
    // An entry may refer to a bundle that is already gone, for instance one unloaded through the
    // other table, so only live ones are unloaded.
    for (auto& bundle : table->Values())
      if (bundle.alive()) bundle->Unload(true);
    // The table is emptied, not replaced, because the loader shares the same object.
    table->Clear();
  }
  if (_cacheTexture2d) {
    for (auto& texture : _cacheTexture2d->Values()) engine::Object::Destroy(texture);
    _cacheTexture2d->Clear();
  }
}

void ResourceManager::CleanUp() {
  engine::Debug::Log("Fendo ResourceManager CleanUp");
  // Runs while the tables still exist; they are dropped only at the end of this method.
  Clear();
  engine::SceneManager::LoadSceneAsync("empty", engine::LoadSceneMode::Single);
  engine::AssetBundle::UnloadAllAssetBundles(true);
  engine::Resources::UnloadUnusedAssets();
  if (alive() && gameObject()) engine::Object::Destroy(gameObject());
  // From here Instance() returns null, so a StartLoad that follows fails its entry instead of
  // starting a coroutine on this object.
  _instance.reset();
  _manifest.reset();
  // The loader may be on the stack (CleanUp from a bundle callback): it lives on, unused,
  // as long as this component's memory does.
  _retiredDownload = std::move(_download);
  // These resets give up only this object's share. The retired loader holds its own shared
  // pointers to both bundle tables, so it can still finish a call that is in progress.
  _dicCacheBundles.reset();
  _cacheTexture2d.reset();
  _dicBundle.reset();
}

}  // namespace Manager
