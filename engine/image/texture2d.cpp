/*
 * Keeps pixels as 8-bit RGBA whatever the declared format; the format matters only when raw bytes
 * go in or out. Image files pass through the codec, and their rows are flipped on the way, because
 * the codec works top row first and the texture bottom row first. Each change to the pixels or the
 * size calls touch(), which raises the revision that tells the drawing layer to upload again. A
 * new method that writes pixels has to do the same.
 */
#include "engine/image/texture2d.h"

#include <algorithm>

#include "engine/content/asset_store.h"
#include "engine/core/exception.h"
#include "engine/image/image_codec.h"

namespace engine {
namespace {

void checkSize(int width, int height) {
  // Widened to 64 bits before multiplying, so two large ints cannot overflow. 8192x8192 is exactly
  // kMaxImagePixels and passes; 8192x8193 throws.
  if (width <= 0 || height <= 0 || std::int64_t(width) * height > kMaxImagePixels)
    throw ArgumentException("Texture size " + std::to_string(width) + "x" + std::to_string(height) + " is not valid.");
}

int bytesPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
      return 1;
    case TextureFormat::RGB24:
      return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      return 4;
  }
  return 4;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : width_(width), height_(height), format_(format), mipChain_(mipChain), linear_(linear) {
  // Runs before the allocation below, which would otherwise turn a negative size into a huge
  // count.
  checkSize(width, height);
  pixels_.assign(std::size_t(width) * std::size_t(height), Color32(0, 0, 0, 0));
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain, bool linear) {
  // Checked here too, so a bad size throws before the asset store is involved.
  checkSize(width, height);
  return AssetStore::current().create<Texture2D>(width, height, format, mipChain, linear);
}

Texture2D* Texture2D::FromImage(const std::uint8_t* data, std::size_t size, std::string* error,
                                std::int64_t maxDecodedBytes) {
  DecodedImage image;
  std::string reason;
  if (!DecodeImage(data, size, image, reason, maxDecodedBytes)) {
    if (error) *error = reason;
    return nullptr;
  }
  // The default format given here is temporary: assign() sets the format from the image's alpha.
  auto* texture = Create(image.width, image.height);
  texture->assign(image);
  return texture;
}

// Clamping makes reads outside the texture return the nearest edge pixel: in a 4x4 texture (-1, 5)
// becomes (0, 3), index 12. It relies on both sizes being at least 1, which the size checks
// ensure.
std::size_t Texture2D::index(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return std::size_t(y) * std::size_t(width_) + std::size_t(x);
}

Color32 Texture2D::GetPixel32(int x, int y) const { return pixels_[index(x, y)]; }
Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).toColor(); }

void Texture2D::SetPixel(int x, int y, const Color& color) {
  // Needed although index() clamps: without it a write outside would land on an edge pixel instead
  // of being ignored.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[index(x, y)] = Color32::FromColor(color);
  touch();
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (auto& p : pixels_) out.push_back(p.toColor());
  return out;
}

std::vector<Color32> Texture2D::GetPixels32() const { return pixels_; }

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  // Checked before anything is written, so a refused array leaves both the pixels and the revision
  // as they were.
  if (colors.size() != pixels_.size()) throw ArgumentException("SetPixels needs exactly width * height colours.");
  for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32::FromColor(colors[i]);
  touch();
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != pixels_.size()) throw ArgumentException("SetPixels32 needs exactly width * height colours.");
  pixels_ = colors;
  touch();
}

void Texture2D::LoadRawTextureData(const std::uint8_t* data, std::size_t size) {
  const std::size_t bpp = std::size_t(bytesPerPixel(format_));
  // An exact match keeps the loop within the data: a 2x2 RGB24 texture takes 12 bytes, with no
  // padding between rows.
  if (size != pixels_.size() * bpp)
    throw ArgumentException("LoadRawTextureData: not enough data provided (will result in overread).");
  touch();
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const std::uint8_t* p = data + i * bpp;
    switch (format_) {
      case TextureFormat::Alpha8:
        // Alpha8 carries no colour, so white is filled in; RGB24 below carries no alpha and
        // becomes opaque.
        pixels_[i] = Color32(255, 255, 255, p[0]);
        break;
      case TextureFormat::RGB24:
        pixels_[i] = Color32(p[0], p[1], p[2], 255);
        break;
      case TextureFormat::RGBA32:
        pixels_[i] = Color32(p[0], p[1], p[2], p[3]);
        break;
      case TextureFormat::ARGB32:
        pixels_[i] = Color32(p[1], p[2], p[3], p[0]);
        break;
    }
  }
}

// The reverse of LoadRawTextureData. Channels the format lacks are dropped, so colour set on an
// Alpha8 texture, or alpha set on an RGB24 one, does not survive a round trip.
std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
  const std::size_t bpp = std::size_t(bytesPerPixel(format_));
  std::vector<std::uint8_t> out(pixels_.size() * bpp);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    std::uint8_t* p = out.data() + i * bpp;
    const Color32& c = pixels_[i];
    switch (format_) {
      case TextureFormat::Alpha8:
        p[0] = c.a;
        break;
      case TextureFormat::RGB24:
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
        break;
      case TextureFormat::RGBA32:
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        break;
      case TextureFormat::ARGB32:
        p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b;
        break;
    }
  }
  return out;
}

bool Texture2D::LoadImage(const std::uint8_t* data, std::size_t size, std::string* error) {
  DecodedImage image;
  std::string reason;
  // Decoding goes into a local image first, which is why a failure leaves the texture untouched.
  // The byte limit is the process-wide one, through the default argument.
  if (!DecodeImage(data, size, image, reason)) {
    if (error) *error = reason;
    return false;
  }
  assign(image);
  return true;
}

void Texture2D::assign(const DecodedImage& image) {
  width_ = image.width;
  height_ = image.height;
  touch();
  format_ = image.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  pixels_.resize(std::size_t(width_) * std::size_t(height_));
  // Files store the top row first; textures keep row 0 at the bottom.
  for (int y = 0; y < height_; ++y) {
    // With a height of 3, texture row 0 reads file row 2 and row 2 reads file row 0. The stride is
    // 4 bytes even for an image without alpha.
    const std::uint8_t* row = image.rgba.data() + std::size_t(height_ - 1 - y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t* p = row + std::size_t(x) * 4;
      pixels_[std::size_t(y) * width_ + x] = Color32(p[0], p[1], p[2], p[3]);
    }
  }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<std::uint8_t> rgba(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    // The same flip as in assign(), so loading and then encoding keeps the picture upright. Alpha
    // is passed on whatever the format.
    std::uint8_t* row = rgba.data() + std::size_t(height_ - 1 - y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      const Color32& c = pixels_[std::size_t(y) * width_ + x];
      std::uint8_t* p = row + std::size_t(x) * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return EncodePng(width_, height_, rgba.data());
}

bool Texture2D::Reinitialize(int width, int height) {
  // The same bounds as checkSize(), but reported by the return value instead of an exception; a
  // refused size changes nothing. The format and the other flags are kept on success.
  if (width <= 0 || height <= 0 || std::int64_t(width) * height > kMaxImagePixels) return false;
  width_ = width;
  height_ = height;
  touch();
  pixels_.assign(std::size_t(width) * std::size_t(height), Color32(0, 0, 0, 0));
  return true;
}

}  // namespace engine
