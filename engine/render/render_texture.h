#pragma once
// A texture that cameras, blits and UI draw into: a colour buffer of a format and, by
// choice, a depth buffer (16 bits) or depth with stencil (24 + 8). The GL objects are made
// on first use (or by Create) and released with the texture. The active render texture is
// where drawing without a stated target goes; none means the game view.

#include <string>
#include <vector>

#include "engine/image/texture.h"
#include "engine/render/gl.h"

namespace engine {

enum class RenderTextureFormat {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  Default = 7,
  ARGBFloat = 11,
  RHalf = 15,
  R8 = 16,
};

class RenderTexture : public Texture {
 public:
  // depth is 0, 16, or 24 (with stencil). Sizes below one pixel or beyond the device's
  // limit throw ArgumentException.
  RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);
  ~RenderTexture() override;

  // A new render texture in the current player's asset store.
  static RenderTexture* New(int width, int height, int depth = 24,
                            RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int width() const override { return width_; }
  int height() const override { return height_; }
  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);

  // Makes the GL objects now; true when they exist.
  bool Create();
  bool IsCreated() const { return framebuffer_ != 0; }
  // Frees the GL objects; the next use makes them again, contents lost.
  void Release();
  // Contents become undefined (kept here: nothing to discard on a desktop driver).
  void DiscardContents() {}

  static RenderTexture* active();
  static void setActive(RenderTexture* texture);

  // A render texture from the pool of this player: one released earlier with the same
  // size, depth and format, or a new one. Hand it back with ReleaseTemporary.
  static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);
  static void ReleaseTemporary(RenderTexture* texture);

  GLuint framebuffer() const { return framebuffer_; }
  GLuint colorTexture() const { return color_; }
  void Bind();

 protected:
  void destroyNow() override;

 private:
  friend class TemporaryRenderTextures;
  int width_;
  int height_;
  int depth_;
  RenderTextureFormat format_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depthBuffer_ = 0;
  bool temporary_ = false;
  bool inUse_ = false;
};

}  // namespace engine
