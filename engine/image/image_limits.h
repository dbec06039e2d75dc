#pragma once
// Bounds on images that come from outside (the web, downloaded files, bundles, scripts). A
// decoder checks the canvas size, the frame count and the bytes all its frames decode to
// against them before it allocates pixels for any, so that a small hostile file cannot make
// it reserve gigabytes.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

struct ImageLimits {
  int maxWidth = 4096;
  int maxHeight = 4096;
  int maxFrames = 1024;
  // The most memory the decoded frames of one image may take: frames × canvas × 4 bytes.
  std::int64_t maxDecodedBytes = std::int64_t(256) << 20;
};

// Empty when a width × height canvas is within the limits, else the reason it is refused.
std::string checkImageSize(int width, int height, const ImageLimits& limits);
// Empty when an image of frameCount frames is within the limits, else the reason.
std::string checkFrameCount(long long frameCount, const ImageLimits& limits);
// Empty when frameCount RGBA frames of a width × height canvas fit in maxDecodedBytes, else
// the reason.
std::string checkDecodedBytes(int width, int height, long long frameCount, const ImageLimits& limits);

// The most bytes one image may decode to wherever the engine decodes a still image by
// itself (a texture's LoadImage, a downloaded texture, a bundle's texture file), for every
// player of the process. ImageLimits{}.maxDecodedBytes until the host sets another.
std::int64_t DecodedImageByteLimit();
// Throws ArgumentOutOfRangeException below 1.
void SetDecodedImageByteLimit(std::int64_t bytes);

// Bytes of one RGBA canvas of a size that passed checkImageSize.
inline std::size_t rgbaByteCount(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }

}  // namespace engine
