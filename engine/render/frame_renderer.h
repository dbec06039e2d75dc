#pragma once
// Draws a frame of the current player: every enabled camera in depth order, then the
// screen-space overlay canvases on top, all into the game view (or a camera's target
// texture). A camera's steps: the pre-cull and pre-render callbacks of its object's
// components, clear, its opaque renderers (queue up to 2500), the command buffers at
// BeforeImageEffectsOpaque, its transparent renderers, the canvases drawn by it, the buffers
// at BeforeImageEffects, then its image effects.

#include "engine/render/material_binding.h"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;

// The last render queue that draws as opaque.
inline constexpr int kLastOpaqueQueue = 2500;

class FrameRenderer {
 public:
  static void renderFrame();
  static void renderCamera(Camera& camera);
  // The game view of the current player: a render texture the size of the screen.
  static RenderTexture& gameView();
};

// Binds target with the camera's viewport (and a scissor to it).
void BindCameraViewport(const Camera& camera, RenderTexture& target);
// The camera's view and projection, with an identity model.
DrawTransforms CameraTransforms(const Camera& camera);
// Draws one sub-mesh into the bound target in a pass of the material (-1: each pass in
// turn), the block's values over the material's. A sub-mesh the mesh lacks draws nothing.
void DrawMeshNow(Mesh& mesh, int subMesh, const Material* material, int pass, const DrawTransforms& transforms,
                 const MaterialPropertyBlock* block);

// Draws the canvases of one pass: camera null draws the overlay canvases into the game
// view; a camera draws the camera-space and world-space canvases that name it into the
// bound target. Defined with the UI drawing.
void DrawCanvases(Camera* camera, RenderTexture& target);

}  // namespace engine
