// Image decoding of outside bytes: format detection, PNG and JPEG, whole GIFs and animated
// WebP, as the image loader meets them from the web and from files.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/debug.h"
#include "engine/image/gif_decoder.h"
#include "engine/image/image_codec.h"
#include "engine/image/image_limits.h"
#include "engine/image/webp_animation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the engine logs about refused input would only slow the run down.
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  std::string error;
  engine::DetectImageFormat(data, size);
  engine::DecodedImage image;
  engine::DecodeImage(data, size, image, error);
  const std::span<const std::uint8_t> bytes(data, size);
  engine::DecodeGif(bytes, engine::ImageLimits{}, &error);
  engine::WebpAnimationDecoder::Info info;
  engine::WebpAnimationDecoder::ReadInfo(bytes, &info, &error);
  if (auto decoder = engine::WebpAnimationDecoder::Create(bytes, engine::WebpAnimationDecoder::DefaultOptions(),
                                                          engine::ImageLimits{}, &error)) {
    for (int frame = 0; frame < 64 && decoder->HasMoreFrames(); ++frame) {
      const std::uint8_t* pixels = nullptr;
      int timestamp = 0;
      if (!decoder->GetNext(&pixels, &timestamp)) break;
    }
  }
  return 0;
}
