#pragma once
// Draws the mesh of the object's mesh filter with the renderer's materials.

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  Mesh* drawnMesh() const override;
};

}  // namespace engine
