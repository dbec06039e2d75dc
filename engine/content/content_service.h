#pragma once
// The current player's loaded bundles and the queue of bundle and asset loads that complete
// at the next frame's start (the frame pump), in the order they were asked for.
//
// The textures of the loaded bundles are bounded together: a bundle whose texture files
// would decode to more than what the loaded ones leave of the texture memory limit is
// refused when it is opened, from the sizes in the files' headers, before any pixel is
// decoded. A bundle unloaded without its objects gives back the share of the textures it
// never made, and the textures it made count on, each by its own size, until destroyed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/core/player.h"

namespace engine {

class Texture2D;

class ContentService : public PlayerService {
 public:
  explicit ContentService(Player& player);
  ~ContentService() override;

  static ContentService& current();

  // The most memory the decoded textures of the loaded bundles may take together (width ×
  // height × 4 bytes each), for every player of the process. At least 1.
  static constexpr std::int64_t kDefaultTextureMemoryLimit = std::int64_t(1) << 30;
  static std::int64_t TextureMemoryLimit() { return textureMemoryLimit_.load(std::memory_order_relaxed); }
  static void SetTextureMemoryLimit(std::int64_t bytes);

  // Opens a bundle from its archive bytes; the loaded bundle of the same name when there
  // is one; null with the reason otherwise.
  AssetBundle* open(std::shared_ptr<const Bytes> bytes, std::string& error);
  AssetBundle* find(const std::string& name) const;
  std::vector<AssetBundle*> loaded() const;

  // Runs at the start of the next frame.
  void defer(std::function<void()> work);

 private:
  friend class AssetBundle;
  void forget(AssetBundle* bundle);
  void pump();
  // A texture made by a bundle unloaded without its objects: it counts until destroyed.
  void keepCounting(Texture2D* texture);
  // What the loaded bundles and the living textures of unloaded ones hold of the limit.
  std::int64_t heldTextureBytes();

  // Weak, so that holding it does not keep the texture in use for UnloadUnusedAssets.
  struct KeptTexture {
    std::weak_ptr<LifeToken> token;
    Texture2D* texture;
  };

  static inline std::atomic<std::int64_t> textureMemoryLimit_{kDefaultTextureMemoryLimit};

  Player& player_;
  std::vector<std::unique_ptr<AssetBundle>> bundles_;
  std::vector<std::unique_ptr<AssetBundle>> graveyard_;
  std::vector<KeptTexture> keptTextures_;
  std::vector<std::function<void()>> queue_;
  Player::PumpId pumpId_ = 0;
};

}  // namespace engine
