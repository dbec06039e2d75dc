/*
 * Checks the PNG text and raw-byte helpers of Util against the texture they are given. A small
 * texture is turned into text, the text is read back by a separate Base64 decoder, and the
 * resulting bytes are loaded into a second texture whose raw data must match the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/image/texture2d.h"
#include "module/framework/util.h"
#include "tests/support/engine_fixture.h"

namespace {

// Stops at the first character outside the alphabet, which is how '=' padding ends the text, and
// drops leftover bits. "TWE=" carries 18 bits: two bytes come out and two bits are dropped.
std::vector<std::uint8_t> fromBase64(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
  };
  std::vector<std::uint8_t> out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    int v = value(c);
    if (v < 0) break;
    bits = (bits << 6) | unsigned(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(std::uint8_t(bits >> count));
    }
  }
  return out;
}

class UtilTextureTest : public testing_support::EngineTest {};

TEST_F(UtilTextureTest, PngTextDecodesBackToThePixels) {
  for (int width : {1, 2, 3, 5}) {  // every Base64 padding case among the PNG sizes
    auto texture = std::make_unique<engine::Texture2D>(width, 2);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < 2; ++y) texture->SetPixel(x, y, engine::Color(x * 0.25f, y * 0.5f, 1.0f, 1.0f));
    std::string text = Util::PngByteArratToString(texture.get());
    EXPECT_EQ(text.size() % 4, 0u);
    std::vector<std::uint8_t> png = fromBase64(text);
    EXPECT_EQ(png, texture->EncodeToPNG());
    // Starts as 1 × 1, so the raw data can match only if LoadImage takes the size from the PNG.
    engine::Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png.data(), png.size()));
    EXPECT_EQ(back.GetRawTextureData(), Util::GetRawTextureData(texture.get()));
    EXPECT_EQ(Util::GetRuntimeMemorySizeLongTextureData(texture.get()),
              std::int64_t(texture->GetRawTextureData().size()));
  }
}

TEST_F(UtilTextureTest, ANullTextureIsANullReference) {
  EXPECT_THROW(Util::PngByteArratToString(nullptr), engine::NullReferenceException);
  EXPECT_THROW(Util::GetRawTextureData(nullptr), engine::NullReferenceException);
  EXPECT_THROW(Util::GetRuntimeMemorySizeLongTextureData(nullptr), engine::NullReferenceException);
}

}  // namespace
