#pragma once
// Textures made from decoded frames. Frames come with the top row first; textures keep row 0
// at the bottom, so both forms below give an upright picture.

#include <cstdint>

#include "engine/image/animation_frame.h"
#include "engine/image/texture2d.h"

namespace frame_textures {

// A GIF frame: a 32-bit ARGB texture of the frame's size, without mip maps, its pixels set.
engine::Texture2D* FromGifFrame(const engine::AnimationFrame& frame);

// A WebP canvas: a 32-bit RGBA texture (no mip maps, non-linear) loaded with the canvas bytes
// as they are, then turned upside down row by row.
engine::Texture2D* FromWebpCanvas(const std::uint8_t* rgba, int width, int height);

}  // namespace frame_textures
