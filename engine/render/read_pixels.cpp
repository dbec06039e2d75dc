/*
 * Copies rendered pixels from the GPU into a texture's own pixel array, and builds screenshots on
 * top of that. ReadPixels reads the active render texture, or the game view when none is active,
 * so a capture makes the view active for the read and then puts the previous one back.
 */
#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/image/texture2d.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"

namespace engine {

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
  GraphicsDevice::instance();
  RenderTexture* target = RenderTexture::active();
  if (!target) target = &FrameRenderer::gameView();
  target->Create();
  // The part of the rectangle inside both the target and this texture.
  int x0 = int(source.x), y0 = int(source.y);
  int w = int(source.width), h = int(source.height);
  int dx = destX, dy = destY;
  // Cutting an edge on one side moves the other side equally, so pixels keep their places: x -10,
  // width 100 and destX 0 become x 0, width 90 and destX 10.
  if (x0 < 0) w += x0, dx -= x0, x0 = 0;
  if (y0 < 0) h += y0, dy -= y0, y0 = 0;
  if (dx < 0) w += dx, x0 -= dx, dx = 0;
  if (dy < 0) h += dy, y0 -= dy, dy = 0;
  w = std::min({w, target->width() - x0, width_ - dx});
  h = std::min({h, target->height() - y0, height_ - dy});
  if (w <= 0 || h <= 0) return;
  std::vector<Color32> block(std::size_t(w) * std::size_t(h));
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
  glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
  // The block is packed w pixels to a row while the texture's rows are width_ long, so rows are
  // copied one by one.
  for (int y = 0; y < h; ++y)
    std::copy_n(block.begin() + std::ptrdiff_t(y) * w, w, pixels_.begin() + std::ptrdiff_t(dy + y) * width_ + dx);
  touch();
}

Texture2D* ScreenCapture::CaptureScreenshotAsTexture() {
  RenderTexture& view = FrameRenderer::gameView();
  Texture2D* texture = Texture2D::Create(view.width(), view.height(), TextureFormat::RGBA32);
  RenderTexture* before = RenderTexture::active();
  RenderTexture::setActive(&view);
  texture->ReadPixels(Rect(0, 0, float(view.width()), float(view.height())), 0, 0);
  RenderTexture::setActive(before);
  return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, std::string* error) {
  Texture2D* shot = CaptureScreenshotAsTexture();
  std::vector<std::uint8_t> png = shot->EncodeToPNG();
  // The PNG bytes are already a separate copy, so the temporary texture can go before the file is
  // written.
  Object::DestroyImmediate(shot);
  std::ofstream out(path, std::ios::binary);
  if (out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out) {
    if (error) *error = "cannot write the screenshot to " + path;
    return false;
  }
  return true;
}

}  // namespace engine
