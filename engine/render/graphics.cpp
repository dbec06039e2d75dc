/*
 * Draws full-target quads through a material and counts draw calls. Blit picks the target, binds
 * the material once per pass and draws the device's shared quad each time.
 */
#include "engine/render/graphics.h"

#include "engine/content/material.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {
long long drawCallCount = 0;
}  // namespace

long long Graphics::drawCalls() { return drawCallCount; }
void Graphics::countDrawCall() { ++drawCallCount; }

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  GraphicsDevice& device = GraphicsDevice::instance();
  static Material* copyMaterial = nullptr;
  if (!material) {
    if (!copyMaterial) copyMaterial = new Material(findBuiltinShader("Hidden/BlitCopy"));
    material = copyMaterial;
  }
  // Checks the pass index before a temporary is taken or a target bound, so a bad index throws
  // with nothing to undo.
  const int passes = PassesToDraw(material, pass);
  RenderTexture* target = destination ? destination : RenderTexture::active();
  if (!target) target = &FrameRenderer::gameView();
  // A texture can't be read while it is drawn into: copy through a temporary.
  RenderTexture* copy = nullptr;
  if (source == target) {
    copy = RenderTexture::GetTemporary(target->width(), target->height(), 0, target->format());
    // This inner call has a different source and target, so it doesn't recurse again.
    Blit(source, copy, nullptr);
    source = copy;
  }
  target->Bind();
  glDisable(GL_SCISSOR_TEST);
  // This changes the material itself and stays set after the blit; a null source leaves the
  // texture it already had.
  if (source) material->setMainTexture(source);
  glFrontFace(GL_CW);
  for (int i = 0; i < passes; ++i) {
    // For -1 a three-pass shader draws passes 0, 1 and 2; for pass 1 the loop runs once with 1.
    BindMaterial(material, DrawTransforms{}, false, nullptr, pass < 0 ? i : pass);
    glBindVertexArray(device.fullScreenQuad());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    countDrawCall();
  }
  if (copy) RenderTexture::ReleaseTemporary(copy);
  if (destination) RenderTexture::setActive(destination);
}

void Graphics::Flush() {
  GraphicsDevice::instance();
  glFinish();
}

}  // namespace engine
