#pragma once
// A content bundle: a zip archive with the index "bundle.json" (see docs/bundles.md) and the
// files of its assets. Assets are made from the archive when first loaded and then kept: a
// second load of the same asset gives the same object until it is destroyed. Unloading with
// the loaded objects destroys them (their handles turn absent); unloading without leaves
// them to their holders (its textures then go on counting against the texture memory limit
// until they are destroyed).
//
// A bundle's name comes from its index. Loading a bundle whose name is already loaded gives
// the loaded bundle instead of a second copy.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset_kind.h"
#include "engine/content/asset_type.h"
#include "engine/content/bundle_archive.h"
#include "engine/core/async_operation.h"
#include "engine/core/object.h"

namespace engine {

class AssetBundle;
class ContentService;

// A bundle being loaded; completes in a later frame.
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  // Null until done, on failure, and once the bundle is unloaded.
  AssetBundle* assetBundle() const;
  // Empty on success.
  const std::string& error() const { return error_; }

  void finish(AssetBundle* bundle, std::string error);

 private:
  Ref<AssetBundle> bundle_;
  std::string error_;
};

// An asset (or all assets) being loaded from a bundle; completes in a later frame.
class AssetBundleRequest : public AsyncOperation {
 public:
  // The first asset, null when none was found or it is gone.
  Asset* asset() const;
  std::vector<Asset*> allAssets() const;

  void finish(std::vector<Asset*> assets);

 private:
  std::vector<Ref<Asset>> assets_;
};

class AssetBundle : public Object {
 public:
  using Json = nlohmann::ordered_json;
  ~AssetBundle() override;

  // Loading. The synchronous forms answer null with the reason in error.
  static AssetBundle* LoadFromFile(const std::string& path, std::string* error = nullptr);
  static AssetBundle* LoadFromMemory(std::shared_ptr<const Bytes> bytes, std::string* error = nullptr);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::shared_ptr<const Bytes> bytes);

  // The loaded bundles of the current player, in load order.
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  static AssetBundle* FindLoaded(const std::string& name);
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  bool Contains(const std::string& assetName) const;
  // Every asset name, in index order (a name held by several kinds once).
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;

  // The first asset of that name whose kind fits the type: exact names first, then names
  // equal without regard to ASCII letter case. Null (with an error log when it exists but
  // does not decode) otherwise.
  Asset* LoadAsset(const std::string& name, AssetType type = AssetType::any());
  template <class T>
  T* LoadAsset(const std::string& name) {
    return dynamic_cast<T*>(LoadAsset(name, AssetType::of<T>()));
  }
  // The asset of that name and exactly that kind.
  Asset* LoadAssetOfKind(const std::string& name, AssetKind kind);
  std::vector<Asset*> LoadAllAssets(AssetType type = AssetType::any());
  template <class T>
  std::vector<T*> LoadAllAssets() {
    std::vector<T*> out;
    for (Asset* a : LoadAllAssets(AssetType::of<T>()))
      if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
  }
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name, AssetType type = AssetType::any());
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(AssetType type = AssetType::any());

  void Unload(bool unloadAllLoadedObjects);

  // The index entry of a scene, for scene loading.
  SceneAsset* LoadScene(const std::string& sceneName);

 protected:
  void destroyNow() override;

 private:
  friend class ContentService;
  struct Entry {
    std::string name;
    AssetKind kind;
    Json spec;
    Ref<Asset> loaded;
  };

  AssetBundle() = default;
  // Reads the index; false with the reason for a missing, malformed or unsafe one.
  bool readIndex(std::string& error);
  // Sets textureBytes_ from the headers of the texture files the entries decode; false with
  // the reason when the archive cannot be read.
  bool measureTextures(std::string& error);
  int findEntry(const std::string& name, AssetType type, std::optional<AssetKind> kind = std::nullopt) const;
  Asset* load(int index);
  Asset* decode(Entry& entry, std::string& error);
  bool readPayload(const Entry& entry, Bytes& out, std::string& error) const;
  bool readJson(const Entry& entry, Json& out, std::string& error) const;
  // Adopts an asset made for this bundle (owned, unloaded with it, and named unless it names
  // itself, as a shader does).
  template <class T>
  T* own(T* asset, const std::string& name) {
    if (!asset) return nullptr;
    if (asset->name().empty()) asset->setName(name);
    asset->setOwnerBundle(this);
    made_.emplace_back(asset);
    return asset;
  }
  // A texture named by an entry: the name of a texture of this bundle, or a reference.
  Texture2D* textureFor(const Json& spec, const std::string& ownerName, std::string& error);

  ContentService* service_ = nullptr;  // the player's service that keeps this bundle
  std::unique_ptr<BundleArchive> archive_;
  std::vector<Entry> entries_;
  std::vector<Ref<Asset>> made_;
  // What the texture files of the entries decode to, in bytes.
  std::int64_t textureBytes_ = 0;
};

}  // namespace engine
