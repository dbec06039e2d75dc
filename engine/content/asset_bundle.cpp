/*
 * Opens content bundles, reads their index into entries and turns those entries into assets on
 * demand. Loading a bundle goes through the current player's content service, which also runs the
 * asynchronous forms as deferred jobs that call the synchronous ones. A loaded asset is remembered
 * in two places: its entry, so that a repeated load finds it, and made_, so that Unload can reach
 * it. Both hold handles, not owning pointers, so an asset destroyed elsewhere simply reads as
 * absent. Unload ends the bundle's use: it settles the assets, drops the entries and the archive,
 * and leaves the service.
 */
#include "engine/content/asset_bundle.h"

#include <algorithm>

#include "engine/content/asset_store.h"
#include "engine/content/content_service.h"
#include "engine/content/file_bytes.h"
#include "engine/core/debug.h"
#include "engine/core/json_depth.h"
#include "engine/image/image_codec.h"
#include "engine/image/image_size.h"
#include "engine/image/texture2d.h"

namespace engine {
namespace {

// Folds only A to Z and compares other bytes as they are, so the result does not depend on the
// locale and accented letters must match exactly.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

// Requests ------------------------------------------------------------------------------

AssetBundle* AssetBundleCreateRequest::assetBundle() const { return bundle_.tryGet(); }

// The result and the error are stored before complete(), so whoever sees the request as done finds
// them in place.
void AssetBundleCreateRequest::finish(AssetBundle* bundle, std::string error) {
  bundle_ = Ref<AssetBundle>(bundle);
  error_ = std::move(error);
  complete();
}

// Looks at the first asset alone: once that one is destroyed the answer is null, even if later
// ones are alive.
Asset* AssetBundleRequest::asset() const { return assets_.empty() ? nullptr : assets_.front().tryGet(); }

// Filters on every call, so the list can get shorter between calls as assets are destroyed.
std::vector<Asset*> AssetBundleRequest::allAssets() const {
  std::vector<Asset*> out;
  for (auto& a : assets_)
    if (a.alive()) out.push_back(a.get());
  return out;
}

void AssetBundleRequest::finish(std::vector<Asset*> assets) {
  for (Asset* a : assets) assets_.emplace_back(a);
  complete();
}

// Loading bundles -----------------------------------------------------------------------

AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundle::LoadFromMemory(std::shared_ptr<const Bytes> bytes, std::string* error) {
  // The reason is collected locally because the caller may pass no error string.
  std::string reason;
  AssetBundle* bundle = ContentService::current().open(std::move(bytes), reason);
  if (!bundle && error) *error = reason;
  return bundle;
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
  auto bytes = std::make_shared<Bytes>();
  std::string reason;
  if (!ReadFileBytes(path, *bytes, reason)) {
    if (error) *error = reason;
    return nullptr;
  }
  return LoadFromMemory(std::move(bytes), error);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The job shares ownership of the request, so it can finish even if the caller has dropped its
  // pointer. The file is read when the job runs, not at this call.
  ContentService::current().defer([request, path] {
    std::string error;
    AssetBundle* bundle = LoadFromFile(path, &error);
    request->finish(bundle, bundle ? std::string() : error);
  });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::shared_ptr<const Bytes> bytes) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The lambda is mutable so that it can hand its share of the bytes on; it is therefore good for
  // one run.
  ContentService::current().defer([request, bytes = std::move(bytes)]() mutable {
    std::string error;
    AssetBundle* bundle = LoadFromMemory(std::move(bytes), &error);
    request->finish(bundle, bundle ? std::string() : error);
  });
  return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() { return ContentService::current().loaded(); }

AssetBundle* AssetBundle::FindLoaded(const std::string& name) { return ContentService::current().find(name); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // The list is returned by value, so a bundle leaving the service during its Unload does not
  // disturb this loop.
  for (AssetBundle* b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

bool AssetBundle::readIndex(std::string& error) {
  Bytes raw;
  if (!archive_->read("bundle.json", raw, error)) {
    error = "bundle.json: " + error;
    return false;
  }
  // Templates and scenes inside the index are trees that are copied and built by walks
  // that recurse: a tree nested deeper than any real one is refused before it is read.
  if (jsonTextDepth(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size())) > kMaxJsonDepth) {
    error = "bundle.json: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the next check turns
  // into a reason.
  Json index = Json::parse(raw.begin(), raw.end(), nullptr, false);
  if (index.is_discarded() || !index.is_object()) {
    error = "bundle.json: not a JSON object";
    return false;
  }
  if (index.value("format", 0) != 1) {
    error = "bundle.json: unknown format";
    return false;
  }
  auto name = index.find("name");
  if (name == index.end() || !name->is_string() || name->get<std::string>().empty()) {
    error = "bundle.json: no bundle name";
    return false;
  }
  setName(name->get<std::string>());
  auto assets = index.find("assets");
  if (assets == index.end() || !assets->is_array()) {
    error = "bundle.json: no asset list";
    return false;
  }
  for (auto& spec : *assets) {
    // Presence is tested before each lookup, because operator[] on a mutable JSON object would
    // insert a missing key as null.
    if (!spec.is_object() || !spec.contains("name") || !spec["name"].is_string() || !spec.contains("type") ||
        !spec["type"].is_string()) {
      error = "bundle.json: an asset needs a name and a type";
      return false;
    }
    auto kind = ParseAssetKind(spec["type"].get<std::string>());
    if (!kind) {
      error = "bundle.json: unknown asset type \"" + spec["type"].get<std::string>() + "\"";
      return false;
    }
    // The file is optional, but one that is named must exist in the archive, so a bad reference is
    // refused while reading the index and not at the first load.
    if (spec.contains("file")) {
      const Json& file = spec["file"];
      if (!file.is_string() || !IsSafeRelativePath(file.get<std::string>()) ||
          !archive_->contains(file.get<std::string>())) {
        error = "bundle.json: asset \"" + spec["name"].get<std::string>() + "\" names a file that is not in the bundle";
        return false;
      }
    }
    // The whole spec is copied into the entry, since the parsed index is gone when this method
    // returns. The handle starts empty: nothing is decoded yet.
    entries_.push_back({spec["name"].get<std::string>(), *kind, spec, {}});
  }
  return true;
}

bool AssetBundle::measureTextures(std::string& error) {
  // Image headers sit at the start of their files; a file whose header goes on past this is
  // read whole.
  constexpr std::size_t kHeaderBytes = 64 * 1024;
  textureBytes_ = 0;
  for (const Entry& entry : entries_) {
    const bool texture = entry.kind == AssetKind::Texture || entry.kind == AssetKind::Sprite ||
                         entry.kind == AssetKind::SpriteAtlas;
    auto file = entry.spec.find("file");
    // Only image kinds with a file of their own count; an entry without one adds nothing.
    if (!texture || file == entry.spec.end()) continue;
    Bytes head;
    bool whole = false;
    if (!archive_->readPrefix(file->get<std::string>(), kHeaderBytes, head, whole, error)) return false;
    int width = 0;
    int height = 0;
    bool sized = ReadImageSize(head.data(), head.size(), &width, &height);
    // A prefix that already held the whole file is not read again, as more bytes cannot help.
    if (!sized && !whole) {
      if (!archive_->read(file->get<std::string>(), head, error)) return false;
      sized = ReadImageSize(head.data(), head.size(), &width, &height);
    }
    // A file without a readable size, or beyond the size of any one image, is never decoded
    // (decodeTexture refuses it).
    if (!sized || width <= 0 || height <= 0 || std::int64_t(width) * height > kMaxImagePixels) continue;
    // Four bytes per pixel: a 256 × 128 image adds 131072. The product is widened to 64 bits
    // first, as two large sides would overflow an int.
    textureBytes_ += std::int64_t(width) * height * 4;
  }
  return true;
}

// Assets --------------------------------------------------------------------------------

int AssetBundle::findEntry(const std::string& name, AssetType type, std::optional<AssetKind> kind) const {
  auto fits = [&](const Entry& e) { return type.accepts(e.kind) && (!kind || e.kind == *kind); };
  // Two full passes let an exact name win wherever it stands: with "Hero" before "hero", asking
  // for "hero" gives the second entry, while "HERO" gives the first.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name && fits(entries_[i])) return int(i);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (equalsIgnoringCase(entries_[i].name, name) && fits(entries_[i])) return int(i);
  return -1;
}

bool AssetBundle::Contains(const std::string& assetName) const {
  return alive() && findEntry(assetName, AssetType::any()) >= 0;
}

// Scenes are left out, as GetAllScenePaths lists them. Searching the output for repeats keeps the
// index order, at a cost that grows with the square of the number of names.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.kind != AssetKind::Scene && std::find(out.begin(), out.end(), e.name) == out.end()) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.kind == AssetKind::Scene) out.push_back(e.name);
  return out;
}

Asset* AssetBundle::load(int index) {
  Entry& entry = entries_[std::size_t(index)];
  // The handle is empty before the first load and after the asset is destroyed; in both cases the
  // asset is decoded anew.
  if (Asset* loaded = entry.loaded.tryGet()) return loaded;
  std::string error;
  Asset* asset = nullptr;
  // An exception from decoding ends up in the same log line as an ordinary failure, so one bad
  // asset does not stop LoadAllAssets. The entry stays unloaded, and a later call tries again.
  try {
    asset = decode(entry, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!asset) {
    Debug::LogError("The asset \"" + entry.name + "\" of the bundle \"" + name() + "\" could not be loaded: " + error);
    return nullptr;
  }
  own(asset, entry.name);
  entry.loaded = Ref<Asset>(asset);
  return asset;
}

Asset* AssetBundle::LoadAsset(const std::string& name, AssetType type) {
  if (!alive()) return nullptr;
  int index = findEntry(name, type);
  return index < 0 ? nullptr : load(index);
}

Asset* AssetBundle::LoadAssetOfKind(const std::string& name, AssetKind kind) {
  if (!alive()) return nullptr;
  int index = findEntry(name, AssetType::any(), kind);
  return index < 0 ? nullptr : load(index);
}

// Scenes are skipped even when the type would accept them, and assets that fail to load are left
// out, so the result may be shorter than the number of matching entries.
std::vector<Asset*> AssetBundle::LoadAllAssets(AssetType type) {
  std::vector<Asset*> out;
  if (!alive()) return out;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].kind != AssetKind::Scene && type.accepts(entries_[i].kind))
      if (Asset* a = load(int(i))) out.push_back(a);
  return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name, AssetType type) {
  auto request = std::make_shared<AssetBundleRequest>();
  // The job holds a handle and not a bare this, as the bundle may be unloaded before it runs. The
  // request then still completes, with no assets.
  Ref<AssetBundle> self(this);
  ContentService::current().defer([request, self, name, type] {
    Asset* asset = self.alive() ? self->LoadAsset(name, type) : nullptr;
    request->finish(asset ? std::vector<Asset*>{asset} : std::vector<Asset*>{});
  });
  return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(AssetType type) {
  auto request = std::make_shared<AssetBundleRequest>();
  Ref<AssetBundle> self(this);
  ContentService::current().defer(
      [request, self, type] { request->finish(self.alive() ? self->LoadAllAssets(type) : std::vector<Asset*>{}); });
  return request;
}

SceneAsset* AssetBundle::LoadScene(const std::string& sceneName) {
  return dynamic_cast<SceneAsset*>(LoadAsset(sceneName, AssetType::of<SceneAsset>()));
}

// Unloading -----------------------------------------------------------------------------

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!alive()) return;
  // Marking the bundle dead comes first, so a call to Unload made while its assets are being
  // destroyed returns at the check above.
  markDead();
  // The list is moved to a local, so the loop does not walk a member that other code could change
  // meanwhile.
  auto made = std::move(made_);
  made_.clear();
  for (auto& asset : made) {
    if (!asset.alive()) continue;
    if (unloadAllLoadedObjects) {
      Object::DestroyImmediate(asset);
    } else {
      // The asset outlives its bundle here, so it must stop naming it as its owner.
      asset->setOwnerBundle(nullptr);
      // The bundle's share counted this texture: it goes on counting while it lives, beside
      // whatever is loaded next (the same bundle again included).
      if (auto* texture = dynamic_cast<Texture2D*>(asset.get()); texture && service_) service_->keepCounting(texture);
    }
  }
  entries_.clear();
  archive_.reset();
  // The service is told last, once the assets are settled, and the pointer is then cleared because
  // the bundle no longer belongs to it.
  if (service_) service_->forget(this);
  service_ = nullptr;
}

// Destroying the bundle object itself leaves its loaded assets alive; after an explicit Unload
// this does nothing.
void AssetBundle::destroyNow() { Unload(false); }

}  // namespace engine
