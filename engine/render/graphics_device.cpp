/*
 * Owns the process's GL context and the GPU copies of textures. The first instance() call makes a
 * surfaceless context or takes the current one, checks its version and lets start() create the
 * shared white texture and blit quad; a failure is remembered and thrown again on later calls.
 * textureFor then maps engine textures to GL names, uploading a Texture2D when its revision
 * differs from the stored one. sweep frees the copies whose texture is gone.
 */
#include "engine/render/graphics_device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <memory>
#include <vector>

#include "engine/core/exception.h"
#include "engine/image/texture2d.h"
#include "engine/render/canvas_statistics.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

struct DeviceSlot {
  std::unique_ptr<GraphicsDevice> device;
  std::string failure;  // why no device can be made; set once
  bool adopt = false;
};

DeviceSlot& slot() {
  static DeviceSlot s;
  return s;
}

// eglGetError reports on the latest EGL call of the thread and resets the code, so this must run
// straight after the step that failed.
std::string eglError(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

// A headless OpenGL ES 3 context on Mesa's surfaceless platform, current on this thread.
std::string makeSurfacelessContext() {
  // An extension entry point has to be looked up at run time, and the lookup can give null.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return "EGL has no eglGetPlatformDisplayEXT";
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return eglError("eglGetPlatformDisplayEXT(surfaceless)");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) return eglError("eglInitialize");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return eglError("eglBindAPI(OpenGL ES)");
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // No framebuffer config is chosen because no EGL surface is ever drawn to; this relies on the
  // display accepting contexts without a config.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) return eglError("eglCreateContext(OpenGL ES 3.0, no config)");
  // Without a surface there is no usable default framebuffer, so drawing needs a framebuffer
  // object bound.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return eglError("eglMakeCurrent(no surface)");
  // An empty string means success; every other return is the reason for failure.
  return {};
}

}  // namespace

GraphicsDevice& GraphicsDevice::instance() {
  DeviceSlot& s = slot();
  if (s.device) return *s.device;
  // Only one attempt is made: once failure is set, later calls skip straight to the throw.
  if (s.failure.empty()) {
    std::string reason = s.adopt ? std::string() : makeSurfacelessContext();
    if (reason.empty()) {
      const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
      int glMajor = 0;
      // "OpenGL ES 3.2 ..." gives 3. A null version, as when no context is current, or text of
      // another form leaves 0 and is refused.
      if (version) std::sscanf(version, "OpenGL ES %d", &glMajor);
      if (glMajor < 3) reason = std::string("the context is not OpenGL ES 3 (") + (version ? version : "none") + ")";
    }
    if (reason.empty()) {
      // The constructor is private, so std::make_unique could not call it.
      s.device.reset(new GraphicsDevice());
      s.device->start(s.adopt);
      return *s.device;
    }
    s.failure = "No OpenGL ES 3.0 context can be made: " + reason;
  }
  throw InvalidOperationException(s.failure);
}

bool GraphicsDevice::available(std::string* reason) {
  try {
    instance();
    return true;
  } catch (const InvalidOperationException& e) {
    if (reason) *reason = e.what();
    return false;
  }
}

// Only sets a flag that the first instance() reads, so it has no effect once a device exists or a
// failure is stored.
void GraphicsDevice::adoptCurrentContext() { slot().adopt = true; }

void GraphicsDevice::start(bool /*adopt*/) {
  renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  version_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Pixel rows are tightly packed; GL's default of 4 would expect padding after rows whose byte
  // length is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter needs mipmaps, and with this single level the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Two triangles, clockwise as front faces are: position xy, uv.
  const float quad[] = {-1, -1, 0, 0, -1, 1, 0, 1, 1, 1, 1, 1, -1, -1, 0, 0, 1, 1, 1, 1, 1, -1, 1, 0};
  glGenVertexArrays(1, &quadArray_);
  glBindVertexArray(quadArray_);
  glGenBuffers(1, &quadBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  // Attributes 0 and 4 are the position and first uv slots of the GpuMesh layout, so the same
  // shaders can draw this quad.
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(4);
  // Attribute 3 has no array here, so shaders read this constant instead. It is context state
  // rather than part of the vertex array.
  glVertexAttrib4f(3, 1, 1, 1, 1);  // colour
  glBindVertexArray(0);
}

namespace {

void applySampling(const Texture& texture) {
  // Neither filter uses mipmaps, which fits textures uploaded with level 0 alone.
  GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat   ? GL_REPEAT
               : texture.wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                               : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// Leaves the texture it handles bound to the active unit, so callers select the unit first. Null,
// destroyed and unsupported textures give the white one.
GLuint GraphicsDevice::textureFor(Texture* texture) {
  if (!texture || !texture->alive()) return white_;
  if (auto* target = dynamic_cast<RenderTexture*>(texture)) {
    // The target must exist on the GPU before its colour texture can be named; its pixels are
    // already there, so nothing is uploaded.
    target->Create();
    glBindTexture(GL_TEXTURE_2D, target->colorTexture());
    applySampling(*target);
    return target->colorTexture();
  }
  auto* image = dynamic_cast<Texture2D*>(texture);
  if (!image) return white_;
  Upload& upload = uploads_[texture->GetInstanceID()];
  if (upload.name == 0) {
    glGenTextures(1, &upload.name);
    // The reference lets sweep notice that the texture has been destroyed.
    upload.texture = Ref<Texture>(texture);
  }
  glBindTexture(GL_TEXTURE_2D, upload.name);
  if (upload.revision != texture->revision()) {
    // Row 0 of a texture is its bottom row, as GL reads it.
    std::vector<Color32> pixels = image->GetPixels32();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    applySampling(*image);
    upload.revision = texture->revision();
    ++CanvasStatistics::current().textureUploads;
  }
  return upload.name;
}

void GraphicsDevice::sweep() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.texture.alive()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.name);
    // erase returns the next entry, so the loop advances only in the branch that keeps one.
    it = uploads_.erase(it);
  }
}

}  // namespace engine
