#pragma once
// Draws the object's mesh with a material (recorded only: nothing is drawn headless).

#include "engine/content/material.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  Ref<Material> sharedMaterial;
  bool enabled = true;
};

}  // namespace engine
