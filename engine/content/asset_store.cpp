/*
 * Holds a player's assets in a dense array where each asset knows its slot, so releasing one needs
 * no search. Released assets move to a graveyard, which a frame pump empties.
 */
#include "engine/content/asset_store.h"

#include "engine/content/asset_bundle.h"

namespace engine {

AssetStore::AssetStore(Player& player) : player_(player) {
  pump_ = player_.addFramePump([this] { graveyard_.clear(); });
}

AssetStore::~AssetStore() {
  player_.removeFramePump(pump_);
  // Destroy what is left while the store can still take the releases.
  while (!assets_.empty()) {
    Asset* asset = assets_.back().get();
    Object::DestroyImmediate(asset);
    // An asset that was already dead, or never released itself, must not stop the loop.
    if (!assets_.empty() && assets_.back().get() == asset) {
      graveyard_.push_back(std::move(assets_.back()));
      assets_.pop_back();
    }
  }
  graveyard_.clear();
}

AssetStore& AssetStore::current() { return Player::current().service<AssetStore>(); }

void AssetStore::adopt(std::unique_ptr<Asset> asset) {
  asset->slot_ = assets_.size();
  asset->store_ = this;
  assets_.push_back(std::move(asset));
}

void AssetStore::release(Asset* asset) {
  std::size_t slot = asset->slot_;
  // After a release the slot may hold another asset or lie past the end, so a repeated release
  // does nothing.
  if (slot >= assets_.size() || assets_[slot].get() != asset) return;
  asset->store_ = nullptr;
  graveyard_.push_back(std::move(assets_[slot]));
  // The last asset fills the gap and learns its new slot: releasing B from A, B, C leaves A, C,
  // with C in slot 1.
  if (slot + 1 != assets_.size()) {
    assets_[slot] = std::move(assets_.back());
    assets_[slot]->slot_ = slot;
  }
  assets_.pop_back();
}

std::vector<Asset*> AssetStore::all() const {
  std::vector<Asset*> out;
  out.reserve(assets_.size());
  for (auto& a : assets_) out.push_back(a.get());
  return out;
}

int AssetStore::releaseUnused() {
  int released = 0;
  // Repeats because destroying one asset can drop the last handle to another. Candidates are
  // gathered first, since destruction changes assets_.
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<Asset*> unused;
    for (auto& a : assets_)
      if (!a->ownerBundle() && a->lifeToken().use_count() == 1) unused.push_back(a.get());
    for (Asset* a : unused) {
      Object::DestroyImmediate(a);
      ++released;
      changed = true;
    }
  }
  return released;
}

int Resources::UnloadUnusedAssets() { return AssetStore::current().releaseUnused(); }

}  // namespace engine
