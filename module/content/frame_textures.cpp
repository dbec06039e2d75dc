/*
 * Builds textures from decoded pixels and reverses the row order on the way. The GIF form flips
 * while copying, whereas the WebP form loads the bytes first and then swaps rows in place.
 */
#include "module/content/frame_textures.h"

#include <algorithm>
#include <vector>

#include "engine/image/image_limits.h"

namespace frame_textures {

engine::Texture2D* FromGifFrame(const engine::AnimationFrame& frame) {
  auto* texture = engine::Texture2D::Create(frame.width, frame.height, engine::TextureFormat::ARGB32, false);
  std::vector<engine::Color32> pixels(std::size_t(frame.width) * std::size_t(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    // With height 4, output row 0 reads input row 3, at byte 3 * width * 4. The frame must hold
    // width * height * 4 bytes.
    const std::uint8_t* in = frame.rgba.data() + std::size_t(frame.height - 1 - y) * frame.width * 4;
    engine::Color32* out = pixels.data() + std::size_t(y) * frame.width;
    for (int x = 0; x < frame.width; ++x, in += 4) out[x] = {in[0], in[1], in[2], in[3]};
  }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

engine::Texture2D* FromWebpCanvas(const std::uint8_t* rgba, int width, int height) {
  auto* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false, false);
  texture->LoadRawTextureData(rgba, engine::rgbaByteCount(width, height));
  std::vector<engine::Color32> pixels = texture->GetPixels32();
  // Stops at half the height, as going further would swap the rows back. With height 5, rows 0 and
  // 4 and rows 1 and 3 change places and row 2 stays.
  for (int j = 0; j < height / 2; ++j)
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(j) * width, pixels.begin() + std::ptrdiff_t(j + 1) * width,
                     pixels.begin() + std::ptrdiff_t(height - 1 - j) * width);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

}  // namespace frame_textures
