#pragma once
// Draws a frame of the current player: every enabled camera in depth order (its renderers,
// then the canvases drawn by it, then its image effects), then the screen-space overlay
// canvases on top, all into the game view (or a camera's target texture).

namespace engine {

class Camera;
class RenderTexture;

class FrameRenderer {
 public:
  static void renderFrame();
  static void renderCamera(Camera& camera);
  // The game view of the current player: a render texture the size of the screen.
  static RenderTexture& gameView();
};

// Draws the canvases of one pass: camera null draws the overlay canvases into the game
// view; a camera draws the camera-space and world-space canvases that name it into the
// bound target. Defined with the UI drawing.
void DrawCanvases(Camera* camera, RenderTexture& target);

}  // namespace engine
