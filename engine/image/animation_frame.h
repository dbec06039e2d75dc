#pragma once
// Decoded frames of an animated image as plain pixels: every frame is the whole canvas, in
// 8-bit RGBA, top row first, with the time it shows. Making textures of them is left to the
// caller.

#include <cstdint>
#include <vector>

namespace engine {

struct AnimationFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
  float delay = 0.0f;              // seconds this frame shows
  int timestampMs = 0;             // the frame's end time from the start of the animation
};

struct DecodedAnimation {
  int width = 0;  // the canvas
  int height = 0;
  std::vector<AnimationFrame> frames;
};

}  // namespace engine
