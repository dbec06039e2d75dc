/*
 * Takes textures through encoding, decoding and raw loading, and checks that refused input changes
 * nothing. Pixels pass from SetPixels32 through EncodeToPNG to DecodeImage or LoadImage, and the
 * row order flips between texture and file. Failed decodes report through a false or null result
 * and an error text, while bad arguments throw. The last two tests share the engine-wide byte
 * limit on decoded images, which is compared with width * height * 4.
 */
#include "engine/image/image_codec.h"

#include <gtest/gtest.h>

#include "engine/image/texture2d.h"
#include "tests/engine/media/image_fixtures.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class Textures : public testing_support::EngineTest {};

TEST_F(Textures, PngEncodingRoundTripsEveryPixelWithRowZeroAtTheBottom) {
  Texture2D* texture = Texture2D::Create(3, 2);
  // The first three pixels are the bottom row and the last three the top row. Low alphas such as 4
  // and 8 make the round trip strict: colours multiplied by alpha on the way could not be
  // restored.
  texture->SetPixels32(
      {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 255}});
  std::vector<std::uint8_t> png = texture->EncodeToPNG();
  ASSERT_EQ(DetectImageFormat(png.data(), png.size()), ImageFormat::Png);

  DecodedImage decoded;
  std::string error;
  ASSERT_TRUE(DecodeImage(png.data(), png.size(), decoded, error)) << error;
  // The file's first row is the texture's top row.
  EXPECT_EQ(decoded.rgba[0], 13);
  // One decoded row is 3 pixels of 4 bytes, so byte 12 starts the second row, which is the
  // texture's bottom one.
  EXPECT_EQ(decoded.rgba[3 * 4], 1);

  // Starting at 1x1 shows that LoadImage resizes the texture to the image.
  Texture2D* back = Texture2D::Create(1, 1);
  ASSERT_TRUE(back->LoadImage(png.data(), png.size()));
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->GetPixels32(), texture->GetPixels32());
}

TEST_F(Textures, RawDataFollowsTheFormat) {
  // Here raw is the byte order in memory and pixel is what GetPixel32 returns. Channels a format
  // does not store read as 255: RGB24 gets full alpha, Alpha8 gets white.
  struct Case {
    TextureFormat format;
    std::vector<std::uint8_t> raw;
    Color32 pixel;
  } cases[] = {
      {TextureFormat::RGBA32, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {TextureFormat::ARGB32, {40, 10, 20, 30}, {10, 20, 30, 40}},
      {TextureFormat::RGB24, {10, 20, 30}, {10, 20, 30, 255}},
      {TextureFormat::Alpha8, {40}, {255, 255, 255, 40}},
  };
  for (auto& c : cases) {
    Texture2D* t = Texture2D::Create(1, 1, c.format);
    t->LoadRawTextureData(c.raw.data(), c.raw.size());
    EXPECT_EQ(t->GetPixel32(0, 0), c.pixel);
    EXPECT_EQ(t->GetRawTextureData(), c.raw);
    // One byte more than the single pixel needs throws instead of being ignored.
    EXPECT_THROW(t->LoadRawTextureData(c.raw.data(), c.raw.size() + 1), ArgumentException);
  }
}

TEST_F(Textures, DamagedImagesAreRefusedAndLeaveTheTextureAsItWas) {
  Texture2D* source = Texture2D::Create(16, 16);
  std::vector<std::uint8_t> png = source->EncodeToPNG();
  // Half the file still begins with the PNG signature, so recognising the format is not enough and
  // the decoder itself has to fail.
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
  std::vector<std::uint8_t> jpegHeaderOnly = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  std::vector<std::uint8_t> garbage = {'h', 'e', 'l', 'l', 'o'};

  Texture2D* target = Texture2D::Create(2, 2);
  for (auto* bytes : {&truncated, &jpegHeaderOnly, &garbage}) {
    std::string error;
    EXPECT_FALSE(target->LoadImage(bytes->data(), bytes->size(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target->width(), 2);
    EXPECT_EQ(Texture2D::FromImage(bytes->data(), bytes->size()), nullptr);
  }
}

TEST_F(Textures, ASizeThatIsNotPositiveIsRefused) {
  EXPECT_THROW(Texture2D::Create(0, 4), ArgumentException);
  EXPECT_THROW(Texture2D::Create(-1, 4), ArgumentException);
  // Positive sides can be refused too: 16384 * 16384 is 268435456 pixels.
  EXPECT_THROW(Texture2D::Create(1 << 14, 1 << 14), ArgumentException);
}

TEST_F(Textures, AStillImageWhoseHeaderDecodesPastTheByteLimitIsRefusedBeforeItsPixels) {
  // A few hundred bytes whose headers claim 1024 × 1024: 4 MiB of pixels, under a 1 MiB limit.
  const std::string refused = "image would decode to 4194304 bytes (1024x1024), beyond the limit of 1048576 bytes";
  media_fixtures::ScopedDecodedImageLimit limit(1 << 20);
  for (ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
    const std::vector<std::uint8_t> file = media_fixtures::ClaimingSize(format, 1024, 1024);
    // With so small a file, only the size claimed in the header can set off the limit.
    ASSERT_LT(file.size(), 1024u);
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodeImage(file.data(), file.size(), image, error));
    // The text is searched for and not compared whole, so wording around it is allowed.
    EXPECT_NE(error.find(refused), std::string::npos) << error;
    EXPECT_TRUE(image.rgba.empty());

    // Every texture that decodes holds to it, and a texture refused stays as it was.
    Texture2D* target = Texture2D::Create(2, 2);
    // Cleared before each call, so that an earlier message cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(target->LoadImage(file.data(), file.size(), &error));
    EXPECT_NE(error.find(refused), std::string::npos) << error;
    EXPECT_EQ(target->width(), 2);
    error.clear();
    EXPECT_EQ(Texture2D::FromImage(file.data(), file.size(), &error), nullptr);
    EXPECT_NE(error.find(refused), std::string::npos) << error;
    // A caller's own bound stands in for the engine's: at 4 MiB the header passes, and the
    // decoder finds the pixels missing.
    error.clear();
    // 4 << 20 is exactly the 4194304 bytes claimed, so this also shows that the bound is
    // inclusive.
    EXPECT_FALSE(DecodeImage(file.data(), file.size(), image, error, std::int64_t(4) << 20));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("would decode"), std::string::npos) << error;
  }
}

TEST_F(Textures, AnImageOfExactlyTheByteLimitDecodes) {
  const auto rgba = media_fixtures::SolidRgba(64, 32, 1, 2, 3);
  const std::vector<std::uint8_t> png = EncodePng(64, 32, rgba.data());
  const std::vector<std::uint8_t> jpeg = EncodeJpeg(64, 32, rgba.data());
  media_fixtures::ScopedDecodedImageLimit limit(64 * 32 * 4);
  for (const auto* file : {&png, &jpeg}) {
    // The previous pass left the limit one byte short, so it has to be set again. 64 * 32 * 4 =
    // 8192 bytes pass, and at 8191 the same file is refused.
    SetDecodedImageByteLimit(64 * 32 * 4);
    Texture2D* texture = Texture2D::FromImage(file->data(), file->size());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    SetDecodedImageByteLimit(64 * 32 * 4 - 1);
    EXPECT_FALSE(texture->LoadImage(file->data(), file->size()));
  }
  // A limit of zero throws and leaves the earlier 8191 in force.
  EXPECT_THROW(SetDecodedImageByteLimit(0), ArgumentOutOfRangeException);
  EXPECT_EQ(DecodedImageByteLimit(), 64 * 32 * 4 - 1);
}

}  // namespace
