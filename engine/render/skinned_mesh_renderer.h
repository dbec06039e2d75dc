#pragma once
// A renderer that holds its own mesh, the one a skinned character is made of. The engine
// has no bones to deform it with: the mesh draws as it is stored (its rest pose), at the
// renderer's transform.

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  Ref<Mesh> sharedMesh;
  Mesh* drawnMesh() const override { return sharedMesh.tryGet(); }
};

}  // namespace engine
