/*
 * Opens bundles within a shared texture budget, owns them until they are unloaded, and runs
 * deferred loads once per frame. A bundle that passes the checks in open lives in bundles_; forget
 * moves it to graveyard_, and the next pump destroys it there. The same pump then runs the queued
 * work in order. The budget counts loaded bundles by their measured size and the textures left
 * from unloaded ones by their dimensions.
 */
#include "engine/content/content_service.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/image/texture2d.h"

namespace engine {

ContentService::ContentService(Player& player) : player_(player) {
  pumpId_ = player_.addFramePump([this] { pump(); });
}

// The pump goes first, so no frame can call into a service being torn down, and queued work is
// dropped without running. Each Unload has to take its bundle out of bundles_, as forget does, or
// the loop would not end. The graveyard is emptied last because forget fills it.
ContentService::~ContentService() {
  player_.removeFramePump(pumpId_);
  queue_.clear();
  while (!bundles_.empty()) bundles_.back()->Unload(true);
  graveyard_.clear();
}

ContentService& ContentService::current() { return Player::current().service<ContentService>(); }

AssetBundle* ContentService::open(std::shared_ptr<const Bytes> bytes, std::string& error) {
  std::unique_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->archive_ = BundleArchive::Open(std::move(bytes), error);
  if (!bundle->archive_ || !bundle->readIndex(error)) {
    bundle->markDead();
    return nullptr;
  }
  // The name is known only after readIndex. Testing for a duplicate before the textures are
  // measured lets a loaded bundle be opened again even when the budget is full.
  if (AssetBundle* loaded = find(bundle->name())) {
    bundle->markDead();
    return loaded;
  }
  if (!bundle->measureTextures(error)) {
    bundle->markDead();
    return nullptr;
  }
  const std::int64_t limit = TextureMemoryLimit();
  // Held bytes can exceed a limit that was lowered later, hence the floor of 0; a bundle without
  // textures still opens then. With a limit of 1024 MiB and 700 MiB held, a bundle of exactly 324
  // MiB fits.
  const std::int64_t left = std::max<std::int64_t>(0, limit - heldTextureBytes());
  if (bundle->textureBytes_ > left) {
    error = "the bundle \"" + bundle->name() + "\" holds textures that decode to " +
            std::to_string(bundle->textureBytes_) + " bytes, beyond the " + std::to_string(left) +
            " bytes the texture memory limit of " + std::to_string(limit) +
            " leaves beside the loaded bundles and the living textures of unloaded ones";
    bundle->markDead();
    return nullptr;
  }
  AssetBundle* raw = bundle.get();
  raw->service_ = this;
  bundles_.push_back(std::move(bundle));
  return raw;
}

void ContentService::keepCounting(Texture2D* texture) { keptTextures_.push_back({texture->lifeToken(), texture}); }

std::int64_t ContentService::heldTextureBytes() {
  std::int64_t held = 0;
  for (auto& b : bundles_)
    if (b->alive()) held += b->textureBytes_;
  // Dead entries go first, because the loop below follows the raw texture pointers. A living 1024
  // × 512 texture adds 2,097,152 bytes.
  std::erase_if(keptTextures_, [](const KeptTexture& kept) {
    auto token = kept.token.lock();
    return !token || !token->alive;
  });
  for (const KeptTexture& kept : keptTextures_)
    held += std::int64_t(kept.texture->width()) * kept.texture->height() * 4;
  return held;
}

void ContentService::SetTextureMemoryLimit(std::int64_t bytes) {
  if (bytes < 1) throw ArgumentOutOfRangeException("bytes", "The texture memory limit must be at least 1 byte.");
  // A lower limit unloads nothing; it counts from the next open.
  textureMemoryLimit_.store(bytes, std::memory_order_relaxed);
}

AssetBundle* ContentService::find(const std::string& name) const {
  for (auto& b : bundles_)
    if (b->alive() && b->name() == name) return b.get();
  return nullptr;
}

std::vector<AssetBundle*> ContentService::loaded() const {
  std::vector<AssetBundle*> out;
  for (auto& b : bundles_)
    if (b->alive()) out.push_back(b.get());
  return out;
}

void ContentService::defer(std::function<void()> work) { queue_.push_back(std::move(work)); }

// The bundle is kept rather than destroyed, so a caller still running inside one of its methods
// can return. An unknown pointer changes nothing.
void ContentService::forget(AssetBundle* bundle) {
  for (auto it = bundles_.begin(); it != bundles_.end(); ++it) {
    if (it->get() == bundle) {
      graveyard_.push_back(std::move(*it));
      bundles_.erase(it);
      return;
    }
  }
}

void ContentService::pump() {
  graveyard_.clear();
  // Work queued while this runs waits for the next frame.
  auto work = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  queue_.clear();
  for (auto& w : work) {
    // One try per item, so that a failing load does not stop those behind it.
    try {
      w();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

}  // namespace engine
