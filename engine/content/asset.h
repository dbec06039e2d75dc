#pragma once
// The base of every asset (texture, sprite, clip, text...): an engine object that the asset
// store owns. A bundle that loaded it is its owner until the bundle unloads; handles to an
// asset turn absent when it is destroyed (unloading its bundle with its objects, Destroy,
// releasing unused assets).

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class AssetBundle;
class AssetStore;

class Asset : public Object {
 public:
  // The bundle that loaded this asset while that bundle is loaded, else null.
  AssetBundle* ownerBundle() const;
  void setOwnerBundle(AssetBundle* bundle);

 protected:
  void destroyNow() override;
  // Lets go of the handles this asset holds to other assets (a sprite's texture), so that
  // those count as unused once this one is gone.
  virtual void dropReferences() {}

 private:
  friend class AssetStore;
  Ref<AssetBundle> owner_;
  AssetStore* store_ = nullptr;
  std::size_t slot_ = 0;  // index in the store's list
};

}  // namespace engine
