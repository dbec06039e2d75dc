#pragma once
// What draws an object: its materials (one per sub-mesh), its layer's visibility to cameras
// and its sorting. The shared materials are the assets as set; the first write through
// material()/materials() gives this renderer copies of its own (named "<name> (Instance)")
// that it owns and destroys with itself, and draws with from then on.

#include <vector>

#include "engine/content/material.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Mesh;

class Renderer : public Component {
 public:
  // The geometry the renderer draws at its object's transform, or null when it has none.
  virtual Mesh* drawnMesh() const { return nullptr; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool value) { enabled_ = value; }
  // Enabled and on an active object.
  bool isVisible() const;

  Material* sharedMaterial() const;
  void setSharedMaterial(Material* material);
  std::vector<Material*> sharedMaterials() const;
  void setSharedMaterials(const std::vector<Material*>& materials);

  // This renderer's own copy of the first material, made on first use.
  Material* material();
  void setMaterial(Material* material);
  std::vector<Material*> materials();
  // Whether material() has made copies that the renderer now draws with.
  bool hasInstancedMaterials() const { return instanced_; }

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

 protected:
  void destroyNow() override;

 private:
  void instance();
  void releaseInstances();

  bool enabled_ = true;
  bool instanced_ = false;
  int sortingOrder_ = 0;
  std::vector<Ref<Material>> materials_;
  std::vector<Ref<Material>> owned_;
};

}  // namespace engine
