/*
 * Opens a WebP in two stages: a demuxer reads the headers, and only if they pass the limits is
 * libwebp's animation decoder made. The decoder object owns a copy of the file's bytes together
 * with the library handle that reads from them. Frames then come out in order through GetNext,
 * each as a whole canvas in a buffer the library reuses. DecodeWebpAnimation drives this from
 * start to end and copies each canvas into a frame of its own.
 */
#include "engine/image/webp_animation.h"

#include <webp/demux.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {

namespace {

WEBP_CSP_MODE toLibraryMode(WebpAnimationDecoder::ColorMode mode) {
  switch (mode) {
    case WebpAnimationDecoder::ColorMode::BGRA:
      return MODE_BGRA;
    case WebpAnimationDecoder::ColorMode::rgbA:
      return MODE_rgbA;
    case WebpAnimationDecoder::ColorMode::bgrA:
      return MODE_bgrA;
    case WebpAnimationDecoder::ColorMode::RGBA:
      // Leaves the switch for the return below, which also gives any value outside the enum a
      // valid mode.
      break;
  }
  return MODE_RGBA;
}

struct DemuxerDeleter {
  void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
};

}  // namespace

// Holds the library handle, null until Create opens it. A Create that gives up earlier therefore
// destroys the object without a delete call.
struct WebpAnimationDecoder::Decoder {
  WebPAnimDecoder* handle = nullptr;
  ~Decoder() {
    if (handle) WebPAnimDecoderDelete(handle);
  }
};

WebpAnimationDecoder::WebpAnimationDecoder() : decoder_(std::make_unique<Decoder>()) {}
// Defined here because Decoder is incomplete in the header. Members are destroyed in reverse
// order, so decoder_ goes before data_, whose bytes the handle still refers to; keep data_
// declared first.
WebpAnimationDecoder::~WebpAnimationDecoder() = default;

WebpAnimationDecoder::Options WebpAnimationDecoder::DefaultOptions() {
  WebPAnimDecoderOptions library;
  Options options;
  // Init fails when the library's ABI version differs from the headers'; the defaults of Options
  // then stand.
  if (WebPAnimDecoderOptionsInit(&library)) {
    switch (library.color_mode) {
      case MODE_BGRA:
        options.colorMode = ColorMode::BGRA;
        break;
      case MODE_rgbA:
        options.colorMode = ColorMode::rgbA;
        break;
      case MODE_bgrA:
        options.colorMode = ColorMode::bgrA;
        break;
      default:
        options.colorMode = ColorMode::RGBA;
        break;
    }
    options.useThreads = library.use_threads != 0;
  }
  return options;
}

bool WebpAnimationDecoder::ReadInfo(std::span<const std::uint8_t> data, Info* info, std::string* error) {
  // Only points at the caller's bytes, without a copy; the demuxer is gone before this function
  // returns.
  WebPData bytes{data.data(), data.size()};
  std::unique_ptr<WebPDemuxer, DemuxerDeleter> demuxer(WebPDemux(&bytes));
  if (!demuxer) {
    if (error) *error = "not a readable WebP";
    return false;
  }
  auto get = [&](WebPFormatFeature feature) {
    // The library gives unsigned 32-bit values. Capping them at INT_MAX keeps a huge one from
    // turning negative and slipping under a limit check.
    return int(std::min<std::uint32_t>(WebPDemuxGetI(demuxer.get(), feature), INT_MAX));
  };
  info->canvasWidth = get(WEBP_FF_CANVAS_WIDTH);
  info->canvasHeight = get(WEBP_FF_CANVAS_HEIGHT);
  info->frameCount = get(WEBP_FF_FRAME_COUNT);
  info->loopCount = get(WEBP_FF_LOOP_COUNT);
  info->backgroundColor = WebPDemuxGetI(demuxer.get(), WEBP_FF_BACKGROUND_COLOR);
  return true;
}

std::unique_ptr<WebpAnimationDecoder> WebpAnimationDecoder::Create(std::span<const std::uint8_t> data,
                                                                   const Options& options, const ImageLimits& limits,
                                                                   std::string* error) {
  auto fail = [&](std::string message) -> std::unique_ptr<WebpAnimationDecoder> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  std::unique_ptr<WebpAnimationDecoder> self(new WebpAnimationDecoder());
  // Copied before the pointer below is taken, since the library requires the bytes to stay in
  // place and unchanged for as long as its decoder lives.
  self->data_.assign(data.begin(), data.end());
  WebPData bytes{self->data_.data(), self->data_.size()};

  // The headers give the canvas and the frame count; nothing large is allocated before
  // they pass the limits.
  Info header;
  if (!ReadInfo(self->data_, &header, error)) return nullptr;
  if (std::string refused = checkImageSize(header.canvasWidth, header.canvasHeight, limits); !refused.empty())
    return fail("WebP " + refused);
  if (std::string refused = checkFrameCount(header.frameCount, limits); !refused.empty())
    return fail("WebP " + refused);
  // The decoder hands out every frame as a whole canvas.
  if (std::string refused =
          checkDecodedBytes(header.canvasWidth, header.canvasHeight, std::max(header.frameCount, 1), limits);
      !refused.empty())
    return fail("WebP " + refused);

  WebPAnimDecoderOptions libraryOptions;
  // Has to come before the two assignments below, because it fills the whole struct with defaults.
  if (!WebPAnimDecoderOptionsInit(&libraryOptions)) return fail("the WebP library's version does not match");
  libraryOptions.color_mode = toLibraryMode(options.colorMode);
  libraryOptions.use_threads = options.useThreads ? 1 : 0;
  self->decoder_->handle = WebPAnimDecoderNew(&bytes, &libraryOptions);
  // On this and later failures, self releases whatever has been opened so far.
  if (!self->decoder_->handle) return fail("the WebP animation decoder cannot open the data");
  WebPAnimInfo info;
  if (!WebPAnimDecoderGetInfo(self->decoder_->handle, &info)) return fail("the WebP animation decoder gives no info");
  self->info_.canvasWidth = int(info.canvas_width);
  self->info_.canvasHeight = int(info.canvas_height);
  self->info_.frameCount = int(info.frame_count);
  self->info_.loopCount = int(info.loop_count);
  self->info_.backgroundColor = info.bgcolor;
  return self;
}

// Uses the handle without a check, as GetNext and Reset do: Create returns an object only once the
// handle is open.
bool WebpAnimationDecoder::HasMoreFrames() const { return WebPAnimDecoderHasMoreFrames(decoder_->handle) != 0; }

bool WebpAnimationDecoder::GetNext(const std::uint8_t** pixels, int* timestampMs) {
  std::uint8_t* buffer = nullptr;
  int timestamp = 0;
  // The outputs are written only after success, so the caller's values survive a failed call.
  if (!WebPAnimDecoderGetNext(decoder_->handle, &buffer, &timestamp) || !buffer) return false;
  *pixels = buffer;
  *timestampMs = timestamp;
  return true;
}

void WebpAnimationDecoder::Reset() { WebPAnimDecoderReset(decoder_->handle); }

std::optional<DecodedAnimation> DecodeWebpAnimation(std::span<const std::uint8_t> data, const ImageLimits& limits,
                                                    std::string* error) {
  // The default options matter here: they give the RGBA order that the frames' rgba field is
  // filled with.
  auto decoder = WebpAnimationDecoder::Create(data, WebpAnimationDecoder::DefaultOptions(), limits, error);
  if (!decoder) return std::nullopt;
  const auto& info = decoder->info();
  DecodedAnimation result;
  result.width = info.canvasWidth;
  result.height = info.canvasHeight;
  result.frames.reserve(std::size_t(info.frameCount));
  int previous = 0;
  for (int i = 0; i < info.frameCount; ++i) {
    const std::uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!decoder->GetNext(&pixels, &timestamp)) {
      if (error) *error = "WebP frame " + std::to_string(i + 1) + " cannot be decoded";
      // One bad frame discards those already decoded; a partial animation is not returned.
      return std::nullopt;
    }
    AnimationFrame frame;
    frame.width = info.canvasWidth;
    frame.height = info.canvasHeight;
    // Copied because the next GetNext overwrites the library's buffer.
    frame.rgba.assign(pixels, pixels + rgbaByteCount(info.canvasWidth, info.canvasHeight));
    frame.timestampMs = timestamp;
    // Timestamps are end times, so a frame's delay is the gap from the previous one: ends at 100
    // and 250 ms give 0.1 and 0.15 seconds. The max keeps a timestamp that runs backwards from
    // giving a negative delay.
    frame.delay = float(std::max(timestamp - previous, 0)) / 1000.0f;
    previous = timestamp;
    result.frames.push_back(std::move(frame));
  }
  return result;
}

}  // namespace engine
