#pragma once
// The module's entry point for content: the bundle manifest, typed assets from bundles,
// scene bundles, UI templates, audio clips, web text and images, local textures, the host
// load-error report "uop_load_error", and the release of every loaded bundle when a game
// ends. It owns the bundle loader, pumps it every frame and runs its load routines.
//
// Naming: the typed loaders lower-case the bundle name; AsyncLoadAssetBundle appends ".ab"
// unless the name ends with it; a scene's bundle is "scene/" + the lower-case scene name +
// ".ab"; the manifest bundle is "ab" with the asset "AssetBundleManifest".

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset_bundle.h"
#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/image/sprite.h"
#include "engine/image/sprite_atlas.h"
#include "engine/image/texture2d.h"
#include "module/content/asset_bundle_download.h"
#include "module/content/bundle_tables.h"
#include "module/content/load_ab_error_type.h"
#include "module/shell/i_manager.h"

namespace engine {
class Image;
}

namespace Manager {

class ResourceManager : public engine::Behaviour, public IManager {
 public:
  template <class T>
  using Callback = std::function<void(T*)>;
  using TextCallback = std::function<void(const std::optional<std::string>&)>;
  using Finish = std::function<void()>;

  // The live instance, or null.
  static ResourceManager* Instance() { return _instance.tryGet(); }

  bool isInit = false;

  // The creation step: a second manager destroys itself (its object stays); the first
  // becomes the instance and its object survives scene loads.
  void Awake() override;
  void Update() override;

  void Init() override {}
  void InitABManifestData(Finish finish);
  void Clear() override;
  void CleanUp();

  // Bundles.
  void AsyncLoadAssetBundle(const std::string& abname, BundleCallback callback);
  static std::string GetAbName(const std::string& abname);
  bool _NeedLoad(const std::string& abName) const;

  // Typed loaders. A missing asset is answered with none. A bundle that fails is answered
  // with none by LoadAsset only; the other loaders log and never call back.
  template <class T>
  void LoadAsset(const std::string& abName, const std::string& assetName, Callback<T> func) {
    loadTyped(abName, assetName, engine::AssetType::of<T>(), Failure::AnswerThenLog, [func](engine::Asset* asset) {
      if (func) func(dynamic_cast<T*>(asset));
    });
  }
  void LoadAssetSprite(const std::string& abname, const std::string& assetname, Callback<engine::Sprite> func);
  void LoadAssetSprite(const std::string& abname, const std::string& assetname, const std::string& spritename,
                       Callback<engine::Sprite> func);
  void LoadAssetSprites(const std::string& abname, const std::string& assetname, Callback<engine::SpriteAtlas> func);
  void LoadClip(const std::string& abName, const std::string& assetName, Callback<engine::AudioClip> func);
  void LoadUI(const std::string& abName, const std::string& assetName, Callback<engine::GameObject> func);
  // Makes the scene's bundle loaded, then answers with sceneName as given; a bundle that
  // fails is logged and never answered.
  void LoadScene(const std::string& sceneName, TextCallback func);

  // Web and local files.
  void LoadWebText(const std::string& url, TextCallback func);
  void LoadWebSprite(const std::string& url, Callback<engine::Sprite> func);
  void LoadLocalTexture(const std::string& path, Callback<engine::Texture2D> func);
  void LoadLocalSprite(const std::string& path, Callback<engine::Sprite> func);
  // Also shows the sprite in the image (enabled) when both are there.
  void LoadLocalSprite(const std::string& path, engine::Image* img, Callback<engine::Sprite> func);
  static engine::Sprite* GenSpriteByTex(engine::Texture2D* tex);

  // The host load-error report.
  static void LoadBundleOrAssetError(const std::string& error, const std::string& resPath,
                                     LoadABErrorTypeEnum errorType);

  // For tests and the shell.
  AssetBundleDownload* download() const { return _download.get(); }
  const BundleTable* loadedBundles() const { return _dicBundle.get(); }
  engine::AssetBundleManifest* manifest() const { return _manifest.tryGet(); }

 protected:
  std::string GetABPath(const std::string& abName) const { return abName; }

 private:
  enum class Failure { AnswerThenLog, Warn, ClipError };
  void ensureDownload();
  bool _HasDependentNoLoad(const std::string& abname) const;
  void loadTyped(const std::string& abName, const std::string& assetName, engine::AssetType type, Failure failure,
                 std::function<void(engine::Asset*)> answer);
  void loadTexture(const std::string& url, const std::string& logPrefix,
                   std::function<void(engine::Texture2D*)> handler);

  static inline engine::Ref<ResourceManager> _instance;
  engine::Ref<engine::AssetBundleManifest> _manifest;
  std::unique_ptr<AssetBundleDownload> _download;
  std::unique_ptr<AssetBundleDownload> _retiredDownload;
  engine::Ref<engine::AssetBundle> _assetbundle;
  std::shared_ptr<BundleTable> _dicBundle;
  std::shared_ptr<BundleTable> _dicCacheBundles;
  std::shared_ptr<engine::OrderedDictionary<std::string, engine::Ref<engine::Texture2D>>> _cacheTexture2d =
      std::make_shared<engine::OrderedDictionary<std::string, engine::Ref<engine::Texture2D>>>();
};

}  // namespace Manager
