/*
 * Manages the GL objects behind render textures, the active target and a pool of temporaries.
 * Constructing a texture only records and checks its settings; Create makes the GL objects, and
 * Bind calls it first, so a texture can be bound without preparation. The pool and the active
 * texture belong to a service of the current player. A temporary goes from GetTemporary to its
 * user and back through ReleaseTemporary, which keeps its GL objects for the next request.
 */
#include "engine/render/render_texture.h"

#include <memory>

#include "engine/content/asset_store.h"
#include "engine/core/exception.h"
#include "engine/core/player.h"
#include "engine/render/graphics_device.h"

namespace engine {

// The temporary render textures of a player and which one is active.
class TemporaryRenderTextures : public PlayerService {
 public:
  explicit TemporaryRenderTextures(Player&) {}
  std::vector<Ref<RenderTexture>> pool;
  Ref<RenderTexture> active;
};

namespace {

TemporaryRenderTextures& temporaries() { return Player::current().service<TemporaryRenderTextures>(); }

struct GlFormat {
  GLint internal;
  GLenum format;
  GLenum type;
};

GlFormat glFormat(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGBHalf:
      return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case RenderTextureFormat::ARGBFloat:
      return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    case RenderTextureFormat::RHalf:
      return {GL_R16F, GL_RED, GL_HALF_FLOAT};
    case RenderTextureFormat::R8:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    // ARGB32 and Default share this layout; Depth does not get here, since Create throws on it
    // first.
    default:
      return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
  }
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(width), height_(height), depth_(depth), format_(format) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384)
    throw ArgumentException("A render texture is 1 to 16384 pixels wide and high.");
  if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
    throw ArgumentException("A render texture's depth is 0, 16 or 24 bits.");
}

RenderTexture::~RenderTexture() { Release(); }

RenderTexture* RenderTexture::New(int width, int height, int depth, RenderTextureFormat format) {
  return AssetStore::current().create<RenderTexture>(width, height, depth, format);
}

bool RenderTexture::SupportsRenderTextureFormat(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGB32:
    case RenderTextureFormat::Default:
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::ARGBFloat:
    case RenderTextureFormat::RHalf:
    case RenderTextureFormat::R8:
      return GraphicsDevice::available();
    default:
      return false;
  }
}

bool RenderTexture::Create() {
  // The framebuffer name doubles as the created flag, which makes repeated calls cheap and keeps
  // the contents.
  if (framebuffer_) return true;
  GraphicsDevice::instance();
  if (format_ == RenderTextureFormat::Depth)
    throw InvalidOperationException("Depth-only render textures are not supported.");
  GlFormat f = glFormat(format_);
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, f.internal, width_, height_, 0, f.format, f.type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (depth_ > 0) {
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // Depths of 24 and above get a packed depth and stencil buffer, which must be attached at the
    // combined point; 16 gets depth alone.
    const bool stencil = depth_ >= 24;
    glRenderbufferStorage(GL_RENDERBUFFER, stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, depthBuffer_);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // Frees the partly built objects and zeroes their names; otherwise the next Create would take
    // the nonzero framebuffer for a finished one.
    Release();
    throw InvalidOperationException("The render texture's framebuffer is incomplete (status " + std::to_string(status) +
                                    ").");
  }
  // Storage allocated without data has undefined contents, so a new target is cleared to
  // transparent black. The framebuffer stays bound afterwards.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | (depth_ > 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
  touch();
  return true;
}

void RenderTexture::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  // Zeroed names make a second call do nothing, which matters because both destroyNow and the
  // destructor release. A texture that was never created makes no GL call here.
  framebuffer_ = color_ = depthBuffer_ = 0;
}

void RenderTexture::Bind() {
  Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void RenderTexture::destroyNow() {
  Release();
  Texture::destroyNow();
}

// Without a player, or before the service exists, there is simply no active texture; setActive, by
// contrast, goes through the current player's service.
RenderTexture* RenderTexture::active() {
  Player* player = Player::currentOrNull();
  if (!player) return nullptr;
  auto* t = player->findService<TemporaryRenderTextures>();
  return t ? t->active.tryGet() : nullptr;
}

void RenderTexture::setActive(RenderTexture* texture) { temporaries().active = Ref<RenderTexture>(texture); }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  auto& pool = temporaries().pool;
  // Textures destroyed since the last request are dropped first, because the loop below
  // dereferences each entry.
  std::erase_if(pool, [](const Ref<RenderTexture>& t) { return !t.alive(); });
  // A match must be exact, format value included: a released ARGB32 texture does not serve a
  // request for Default, though both have the same GL layout. A reused texture still holds its
  // earlier drawing, so the caller clears it if that matters.
  for (auto& t : pool)
    if (!t->inUse_ && t->width_ == width && t->height_ == height && t->depth_ == depth && t->format_ == format) {
      t->inUse_ = true;
      return t.get();
    }
  RenderTexture* made = New(width, height, depth, format);
  made->setName("TempBuffer " + std::to_string(pool.size()) + " " + std::to_string(width) + "x" +
                std::to_string(height));
  made->temporary_ = true;
  made->inUse_ = true;
  pool.emplace_back(made);
  return made;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  // Null, destroyed and non-temporary textures are ignored, so only pool members are ever marked
  // free.
  if (!texture || !texture->alive() || !texture->temporary_) return;
  texture->inUse_ = false;
}

}  // namespace engine
