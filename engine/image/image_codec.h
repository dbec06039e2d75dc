#pragma once
// Still-image decoding (PNG with libpng, JPEG with libjpeg-turbo) into 8-bit RGBA rows, top
// row first, and PNG encoding back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/image_limits.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

// By the file's signature bytes.
ImageFormat DetectImageFormat(const std::uint8_t* data, std::size_t size);

struct DecodedImage {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
};

// Images larger than this many pixels are refused before anything is allocated for them.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 26;

// False with the reason in error for an unknown format, a corrupt or truncated file, or an
// image beyond kMaxImagePixels or whose header says it decodes to more than maxDecodedBytes
// (refused before its pixels are decoded).
bool DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error,
                 std::int64_t maxDecodedBytes = DecodedImageByteLimit());

// RGBA rows, top row first; empty on failure.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint8_t* rgba);
// A baseline JPEG of RGBA rows (alpha dropped), top row first; empty on failure.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::uint8_t* rgba, int quality = 95);

}  // namespace engine
