#pragma once
// Owns every asset of a player: those loaded from bundles, those made by web requests and
// those made by code. A destroyed asset's memory is kept until the next frame starts, so
// that code still on the stack never touches freed memory.

#include <memory>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/player.h"

namespace engine {

class AssetStore : public PlayerService {
 public:
  explicit AssetStore(Player& player);
  ~AssetStore() override;

  // The store of the current player.
  static AssetStore& current();

  template <class T, class... Args>
  T* create(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = made.get();
    adopt(std::move(made));
    return raw;
  }

  // Every live asset, in creation order of their slots.
  std::vector<Asset*> all() const;
  std::size_t count() const { return assets_.size(); }

  // Destroys every asset that no bundle owns and no handle refers to (handles held by other
  // assets count: a sprite keeps its texture), until none is left; returns how many.
  int releaseUnused();

 private:
  friend class Asset;
  void adopt(std::unique_ptr<Asset> asset);
  void release(Asset* asset);

  Player& player_;
  std::vector<std::unique_ptr<Asset>> assets_;
  std::vector<std::unique_ptr<Asset>> graveyard_;
  Player::PumpId pump_ = 0;
};

// Script-facing helpers over the current player's assets.
struct Resources {
  // Releases the assets that nothing references any more; returns how many.
  static int UnloadUnusedAssets();
};

}  // namespace engine
