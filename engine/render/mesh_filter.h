#pragma once
// The mesh an object shows.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  Ref<Mesh> sharedMesh;
};

}  // namespace engine
