#pragma once
// A texture kept on the CPU: width, height, a pixel format and 8-bit RGBA pixels, row 0 at
// the bottom. Decodes PNG and JPEG (LoadImage) and encodes PNG.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/image_limits.h"
#include "engine/image/texture.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/rect.h"

namespace engine {

struct DecodedImage;

enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32 };

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
            bool linear = false);

  // A new texture in the current player's asset store; throws ArgumentException for a size
  // that is not positive or too large.
  static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
                           bool linear = false);
  // A new texture from PNG or JPEG bytes, or null (with the reason in error), also when the
  // header says the image decodes to more than maxDecodedBytes.
  static Texture2D* FromImage(const std::uint8_t* data, std::size_t size, std::string* error = nullptr,
                              std::int64_t maxDecodedBytes = DecodedImageByteLimit());

  int width() const override { return width_; }
  int height() const override { return height_; }
  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }
  bool linear() const { return linear_; }

  // Coordinates outside the texture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  std::vector<Color> GetPixels() const;
  std::vector<Color32> GetPixels32() const;
  // Throws ArgumentException unless the array holds width * height colours.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels32(const std::vector<Color32>& colors);

  // Bytes in the texture's format, row 0 first; the size must match exactly.
  void LoadRawTextureData(const std::uint8_t* data, std::size_t size);
  std::vector<std::uint8_t> GetRawTextureData() const;

  // Replaces size, format and pixels by the decoded PNG or JPEG; false (texture unchanged)
  // when the bytes do not decode or would decode past DecodedImageByteLimit().
  bool LoadImage(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
  std::vector<std::uint8_t> EncodeToPNG() const;

  // The pixels are uploaded again before the next draw that samples them.
  void Apply(bool /*updateMipmaps*/ = true, bool /*makeNoLongerReadable*/ = false) { touch(); }
  // New size, pixels cleared.
  bool Reinitialize(int width, int height);

  // Copies the rectangle of the active render target whose bottom-left corner is (x, y) in
  // the target's pixels into this texture at (destX, destY); what falls outside either is
  // left out. Throws InvalidOperationException when nothing can be drawn.
  void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

 private:
  std::size_t index(int x, int y) const;
  void assign(const DecodedImage& image);
  int width_;
  int height_;
  TextureFormat format_;
  bool mipChain_;
  bool linear_;
  std::vector<Color32> pixels_;
};

}  // namespace engine
