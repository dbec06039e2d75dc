#pragma once
// Bounds on images that come from outside (the web, downloaded files). A decoder checks the
// canvas size and the frame count against them before it allocates pixels for either, so
// that a small hostile file cannot make it reserve gigabytes.

#include <cstddef>
#include <string>

namespace engine {

struct ImageLimits {
  int maxWidth = 4096;
  int maxHeight = 4096;
  int maxFrames = 1024;
};

// Empty when a width × height canvas is within the limits, else the reason it is refused.
std::string checkImageSize(int width, int height, const ImageLimits& limits);
// Empty when an image of frameCount frames is within the limits, else the reason.
std::string checkFrameCount(long long frameCount, const ImageLimits& limits);

// Bytes of one RGBA canvas of a size that passed checkImageSize.
inline std::size_t rgbaByteCount(int width, int height) {
  return std::size_t(width) * std::size_t(height) * 4;
}

}  // namespace engine
