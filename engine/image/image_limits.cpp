#include "engine/image/image_limits.h"

namespace engine {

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
  const long double bytes = (long double)width * (long double)height * 4.0L * (long double)frameCount;
  if (bytes > (long double)limits.maxDecodedBytes)
    return "image would decode to " + std::to_string((long long)bytes) + " bytes (" + std::to_string(frameCount) +
           " frames of " + std::to_string(width) + "x" + std::to_string(height) + "), beyond the limit of " +
           std::to_string(limits.maxDecodedBytes) + " bytes";
  return {};
}

}  // namespace engine
