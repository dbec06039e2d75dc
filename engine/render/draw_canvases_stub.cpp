/*
 * Gives DrawCanvases an empty body, so its callers link without canvas drawing.
 */
#include "engine/render/frame_renderer.h"

namespace engine {
void DrawCanvases(Camera*, RenderTexture&) {}
}  // namespace engine
