/*
 * Looks the mesh up through the object's filter on each call; no object or no filter gives null.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

Mesh* MeshRenderer::drawnMesh() const {
  auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  return filter ? filter->sharedMesh.tryGet() : nullptr;
}

}  // namespace engine
