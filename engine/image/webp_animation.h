#pragma once
// Animated WebP decoding over libwebp's animation decoder, with its steps as they are: the
// options, creating the decoder over the bytes, the animation's info, the next frame, reset
// and delete (the destructor). A still WebP decodes as an animation of one frame.
//
// The canvas size and the frame count are read from the container and checked against the
// limits before the decoder is made, since making it allocates the canvas.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image/animation_frame.h"
#include "engine/image/image_limits.h"

namespace engine {

class WebpAnimationDecoder {
 public:
  // The colour orders the decoder can give; the lower-case letters are premultiplied by alpha.
  enum class ColorMode { RGBA, BGRA, rgbA, bgrA };
  struct Options {
    ColorMode colorMode = ColorMode::RGBA;
    bool useThreads = false;
  };
  // The library's defaults: RGBA, no worker threads.
  static Options DefaultOptions();

  struct Info {
    int canvasWidth = 0;
    int canvasHeight = 0;
    int frameCount = 0;
    int loopCount = 0;  // 0: forever
    std::uint32_t backgroundColor = 0;
  };

  // The container's headers alone: the canvas, the frame count, the loop count and the
  // background. False, with *error set, when the data is not a WebP container.
  static bool ReadInfo(std::span<const std::uint8_t> data, Info* info, std::string* error);

  // Null with *error set when the data is not a WebP the decoder can open, or is beyond the
  // limits. The data is copied.
  static std::unique_ptr<WebpAnimationDecoder> Create(std::span<const std::uint8_t> data, const Options& options,
                                                      const ImageLimits& limits, std::string* error);
  ~WebpAnimationDecoder();
  WebpAnimationDecoder(const WebpAnimationDecoder&) = delete;
  WebpAnimationDecoder& operator=(const WebpAnimationDecoder&) = delete;

  const Info& info() const { return info_; }
  bool HasMoreFrames() const;

  // The whole canvas after the next frame (canvasWidth × canvasHeight × 4 bytes, top row
  // first, in the options' colour order) and the frame's end time in milliseconds. The
  // pixels stay valid until the next call of GetNext, Reset or the destructor. False when
  // there is no next frame or it cannot be decoded.
  bool GetNext(const std::uint8_t** pixels, int* timestampMs);
  // Starts again from the first frame.
  void Reset();

 private:
  struct Decoder;
  WebpAnimationDecoder();
  std::vector<std::uint8_t> data_;
  std::unique_ptr<Decoder> decoder_;
  Info info_;
};

// Every frame of an animated (or still) WebP in RGBA, each with its delay (end time minus
// the previous frame's end time) and end time; nothing, with *error set, when the data
// cannot be opened, a frame cannot be decoded, or it is beyond the limits.
std::optional<DecodedAnimation> DecodeWebpAnimation(std::span<const std::uint8_t> data, const ImageLimits& limits,
                                                    std::string* error);

}  // namespace engine
