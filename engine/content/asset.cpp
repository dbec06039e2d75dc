/*
 * Links an asset to its bundle and tears it down once: it is marked dead first, and the store
 * releases it last.
 */
#include "engine/content/asset.h"

#include "engine/content/asset_bundle.h"
#include "engine/content/asset_store.h"

namespace engine {

AssetBundle* Asset::ownerBundle() const { return owner_.tryGet(); }

void Asset::setOwnerBundle(AssetBundle* bundle) { owner_ = Ref<AssetBundle>(bundle); }

void Asset::destroyNow() {
  if (!alive()) return;
  markDead();
  owner_.reset();
  dropReferences();
  if (store_) store_->release(this);
}

}  // namespace engine
