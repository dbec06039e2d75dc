/*
 * Keeps a player's loaded bundles and runs deferred load work once per frame. open adds a bundle
 * to the list, find and loaded read it, and forget moves it to the graveyard, which the next pump
 * empties. defer only queues work; the pump registered in the constructor runs it.
 */
#include "engine/content/content_service.h"

#include "engine/core/debug.h"

namespace engine {

ContentService::ContentService(Player& player) : player_(player) {
  pumpId_ = player_.addFramePump([this] { pump(); });
}

ContentService::~ContentService() {
  player_.removeFramePump(pumpId_);
  // Work still queued is dropped without running, before the bundles are unloaded.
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
  // Names are unique among live bundles: of two archives with one name, the second is discarded
  // and its caller gets the first.
  if (AssetBundle* loaded = find(bundle->name())) {
    bundle->markDead();
    return loaded;
  }
  AssetBundle* raw = bundle.get();
  raw->service_ = this;
  bundles_.push_back(std::move(bundle));
  return raw;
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

void ContentService::forget(AssetBundle* bundle) {
  for (auto it = bundles_.begin(); it != bundles_.end(); ++it) {
    if (it->get() == bundle) {
      // The object stays allocated until a later pump, so a bundle can be forgotten while one of
      // its own methods is still running.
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
  queue_.clear();
  for (auto& w : work) {
    // Each item has its own try, so one failed load does not stop those behind it.
    try {
      w();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

}  // namespace engine
