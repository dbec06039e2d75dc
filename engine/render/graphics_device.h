#pragma once
// The one OpenGL ES 3.0 context of the process and the GPU copies of textures. Headless it
// is made on Mesa's surfaceless EGL platform and everything is drawn into framebuffer
// objects; a window host makes its own context current first and the device adopts it.
// Main thread only.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/render/gl.h"

namespace engine {

class GraphicsDevice {
 public:
  // The device, made on first use; throws GraphicsUnavailableException (an
  // InvalidOperationException) saying why when no context can be made.
  static GraphicsDevice& instance();
  // False with the reason when no context can be made.
  static bool available(std::string* reason = nullptr);
  // Uses the context current on this thread (a window's) instead of making one; only
  // before the first instance().
  static void adoptCurrentContext();

  const std::string& rendererName() const { return renderer_; }
  const std::string& versionName() const { return version_; }

  // The GL texture holding the texture's pixels, uploaded again when its revision moved;
  // an opaque white 1x1 texture for null.
  GLuint textureFor(Texture* texture);
  GLuint whiteTexture() const { return white_; }
  // Forgets the GPU copies of textures that no longer exist.
  void sweep();

  // A quad over the whole target, for blits: positions in [-1, 1], uv0 in [0, 1].
  GLuint fullScreenQuad() const { return quadArray_; }

  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

 private:
  GraphicsDevice() = default;
  void start(bool adopt);

  struct Upload {
    Ref<Texture> texture;
    GLuint name = 0;
    std::uint64_t revision = 0;
  };

  std::string renderer_;
  std::string version_;
  GLuint white_ = 0;
  GLuint quadArray_ = 0;
  GLuint quadBuffer_ = 0;
  std::unordered_map<int, Upload> uploads_;
};

}  // namespace engine
