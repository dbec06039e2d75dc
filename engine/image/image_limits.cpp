/*
 * Turns a canvas size, a frame count or a decoded byte total into a refusal text, or an empty
 * string when it is within bounds. The three checks depend on their arguments alone. The
 * process-wide byte limit is separate atomic state that they do not read, so a caller that wants
 * it applied has to pass it in.
 */
#include "engine/image/image_limits.h"

#include <atomic>

#include "engine/core/exception.h"

namespace engine {
namespace {

std::atomic<std::int64_t> decodedImageByteLimit{ImageLimits{}.maxDecodedBytes};

}  // namespace

std::string checkImageSize(int width, int height, const ImageLimits& limits) {
  if (width <= 0 || height <= 0)
    return "image has no pixels (" + std::to_string(width) + "x" + std::to_string(height) + ")";
  if (width > limits.maxWidth || height > limits.maxHeight)
    return "image size " + std::to_string(width) + "x" + std::to_string(height) + " is beyond the limit " +
           std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
  return {};
}

std::string checkFrameCount(long long frameCount, const ImageLimits& limits) {
  if (frameCount > limits.maxFrames) return "image has more than " + std::to_string(limits.maxFrames) + " frames";
  return {};
}

std::string checkDecodedBytes(int width, int height, long long frameCount, const ImageLimits& limits) {
  // Floating point keeps the product from overflowing an integer. Under the default limit a
  // 4096x4096 frame takes 67108864 bytes, so 4 frames make exactly 268435456 and pass, while 5 are
  // refused.
  const long double bytes = (long double)width * (long double)height * 4.0L * (long double)frameCount;
  if (bytes <= (long double)limits.maxDecodedBytes) return {};
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  return "image would decode to " + std::to_string((long long)bytes) + " bytes (" +
         (frameCount == 1 ? size : std::to_string(frameCount) + " frames of " + size) + "), beyond the limit of " +
         std::to_string(limits.maxDecodedBytes) + " bytes";
}

// Relaxed order is enough, since the number stands alone and publishes no other data.
std::int64_t DecodedImageByteLimit() { return decodedImageByteLimit.load(std::memory_order_relaxed); }

void SetDecodedImageByteLimit(std::int64_t bytes) {
  if (bytes < 1) throw ArgumentOutOfRangeException("bytes", "The decoded image limit must be at least 1 byte.");
  decodedImageByteLimit.store(bytes, std::memory_order_relaxed);
}

}  // namespace engine
