#pragma once
// The renderer of a particle system, with the mesh each particle is drawn as. The engine
// simulates no particles, so there is nothing for it to draw: cameras and command buffers
// pass over it. Code that asks which mesh its particles use reads mesh.

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
 public:
  Ref<Mesh> mesh;
};

}  // namespace engine
