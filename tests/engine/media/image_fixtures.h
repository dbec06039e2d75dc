#pragma once
// Small images made at run time with the libraries' own encoders (giflib's EGif writer,
// libwebpmux's animation encoder, the engine's JPEG encoder), for the decoder tests and the decode benchmark.

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/image/image_codec.h"

namespace media_fixtures {

using Bytes = std::vector<std::uint8_t>;

// One GIF image record with the graphics control record before it.
struct GifFrameSpec {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> indices;  // width × height colour indices, top row first
  int delayHundredths = 10;
  int disposal = DISPOSAL_UNSPECIFIED;
  int transparent = NO_TRANSPARENT_COLOR;
  bool interlaced = false;
  std::string commentBefore;  // written as a comment record before the frame when set
};

struct GifSpec {
  int width = 0, height = 0;
  std::vector<GifColorType> palette;  // a power of two entries, 2 to 256
  std::vector<GifFrameSpec> frames;
  bool terminator = true;
};

inline Bytes EncodeGif(const GifSpec& spec) {
  Bytes out;
  auto write = [](GifFileType* file, const GifByteType* data, int length) -> int {
    auto* bytes = static_cast<Bytes*>(file->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  if (!gif) throw std::runtime_error("EGifOpen failed");
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(int(spec.palette.size()), spec.palette.data());
  if (EGifPutScreenDesc(gif, spec.width, spec.height, 8, 0, map) == GIF_ERROR)
    throw std::runtime_error("EGifPutScreenDesc failed");
  GifFreeMapObject(map);
  for (const GifFrameSpec& f : spec.frames) {
    if (!f.commentBefore.empty()) EGifPutComment(gif, f.commentBefore.c_str());
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = f.disposal;
    gcb.DelayTime = f.delayHundredths;
    gcb.TransparentColor = f.transparent;
    GifByteType extension[4];
    std::size_t length = EGifGCBToExtension(&gcb, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    if (EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, nullptr) == GIF_ERROR)
      throw std::runtime_error("EGifPutImageDesc failed");
    std::vector<int> rows;
    if (f.interlaced) {
      const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int r = start[pass]; r < f.height; r += step[pass]) rows.push_back(r);
    } else {
      for (int r = 0; r < f.height; ++r) rows.push_back(r);
    }
    for (int r : rows) {
      std::vector<GifPixelType> line(f.indices.begin() + r * f.width, f.indices.begin() + (r + 1) * f.width);
      if (EGifPutLine(gif, line.data(), f.width) == GIF_ERROR) throw std::runtime_error("EGifPutLine failed");
    }
  }
  EGifCloseFile(gif, &error);
  // The writer always ends with the terminator byte ';'.
  if (!spec.terminator && !out.empty() && out.back() == 0x3B) out.pop_back();
  return out;
}

inline GifFrameSpec SolidGifFrame(int left, int top, int width, int height, std::uint8_t index) {
  GifFrameSpec f;
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
  f.indices.assign(std::size_t(width * height), index);
  return f;
}

// One frame of an animated WebP: the whole canvas in RGBA, top row first, and its display
// time.
struct WebpFrameSpec {
  std::vector<std::uint8_t> rgba;
  int durationMs = 100;
};

inline Bytes EncodeWebpAnimation(int width, int height, const std::vector<WebpFrameSpec>& frames,
                                 bool lossless = true) {
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) throw std::runtime_error("WebP version mismatch");
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
  if (!encoder) throw std::runtime_error("WebPAnimEncoderNew failed");
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = lossless ? 1 : 0;
  config.exact = 1;
  int timestamp = 0;
  for (const WebpFrameSpec& f : frames) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    if (!WebPPictureImportRGBA(&picture, f.rgba.data(), width * 4))
      throw std::runtime_error("WebPPictureImportRGBA failed");
    if (!WebPAnimEncoderAdd(encoder, &picture, timestamp, &config))
      throw std::runtime_error("WebPAnimEncoderAdd failed");
    WebPPictureFree(&picture);
    timestamp += f.durationMs;
  }
  WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
  WebPData data;
  WebPDataInit(&data);
  if (!WebPAnimEncoderAssemble(encoder, &data)) throw std::runtime_error("assemble failed");
  Bytes out(data.bytes, data.bytes + data.size);
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder);
  return out;
}

inline std::vector<std::uint8_t> SolidRgba(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                           std::uint8_t a = 255) {
  std::vector<std::uint8_t> out(std::size_t(width * height) * 4);
  for (std::size_t i = 0; i < out.size(); i += 4) {
    out[i] = r;
    out[i + 1] = g;
    out[i + 2] = b;
    out[i + 3] = a;
  }
  return out;
}

// A baseline JPEG of RGBA pixels (alpha dropped), top row first.
inline Bytes EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba) {
  return engine::EncodeJpeg(width, height, rgba.data());
}

// The engine's decoded image limit at the given bytes for a scope, then the default again.
struct ScopedDecodedImageLimit {
  explicit ScopedDecodedImageLimit(std::int64_t bytes) { engine::SetDecodedImageByteLimit(bytes); }
  ~ScopedDecodedImageLimit() { engine::SetDecodedImageByteLimit(engine::ImageLimits{}.maxDecodedBytes); }
  ScopedDecodedImageLimit(const ScopedDecodedImageLimit&) = delete;
  ScopedDecodedImageLimit& operator=(const ScopedDecodedImageLimit&) = delete;
};

// The check sum of PNG chunks (over a chunk's type and data).
inline std::uint32_t PngCrc(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

// A small image whose header claims width × height while its pixel data is that of a 4 × 4
// image: a PNG (its header chunk's check sum made to match) or a baseline JPEG with its sides
// rewritten. Its header reads as a sound file of that size.
inline Bytes ClaimingSize(engine::ImageFormat format, int width, int height) {
  const auto rgba = SolidRgba(4, 4, 200, 100, 50);
  auto put16 = [](std::uint8_t* at, int value) {
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
  };
  auto put32 = [](std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(value >> (24 - 8 * i));
  };
  if (format == engine::ImageFormat::Png) {
    Bytes png = engine::EncodePng(4, 4, rgba.data());
    // The signature, then the header chunk: length, "IHDR", 13 bytes of data, check sum.
    put32(png.data() + 16, std::uint32_t(width));
    put32(png.data() + 20, std::uint32_t(height));
    put32(png.data() + 29, PngCrc(png.data() + 12, 17));
    return png;
  }
  Bytes jpeg = EncodeJpeg(4, 4, rgba);
  // Segments after the start-of-image marker, each a marker and a length, up to the frame's.
  std::size_t at = 2;
  while (at + 9 <= jpeg.size() && !(jpeg[at + 1] >= 0xC0 && jpeg[at + 1] <= 0xC2))
    at += 2 + std::size_t(jpeg[at + 2] << 8 | jpeg[at + 3]);
  if (at + 9 > jpeg.size()) throw std::runtime_error("the JPEG encoder wrote no frame header");
  put16(jpeg.data() + at + 5, height);
  put16(jpeg.data() + at + 7, width);
  return jpeg;
}

}  // namespace media_fixtures
