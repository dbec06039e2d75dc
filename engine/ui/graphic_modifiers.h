#pragma once
// Components that change what a graphic on their object draws: its mesh after it is built
// (outlines, gradients, shadows) or the material it draws with (masks, stencils). The
// graphic asks every live one on its object, in component order.

#include "engine/content/material.h"
#include "engine/core/ref.h"

namespace engine {

class VertexHelper;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vertexHelper) = 0;
};

class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) = 0;
};

}  // namespace engine
