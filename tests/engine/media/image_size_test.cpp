/*
 * Encodes a 7 by 3 picture as PNG and as JPEG and checks that ReadImageSize finds both numbers in
 * the bytes, then that cut, foreign and null input return false.
 */
#include "engine/image/image_size.h"

#include <gtest/gtest.h>

#include "engine/image/image_codec.h"
#include "tests/engine/media/image_fixtures.h"

namespace {

TEST(ImageSizeTest, PngAndJpegSizesComeFromTheirHeaders) {
  auto rgba = media_fixtures::SolidRgba(7, 3, 1, 2, 3);
  auto png = engine::EncodePng(7, 3, rgba.data());
  auto jpeg = media_fixtures::EncodeJpeg(7, 3, rgba);
  for (const auto* bytes : {&png, &jpeg}) {
    int width = 0, height = 0;
    ASSERT_TRUE(engine::ReadImageSize(bytes->data(), bytes->size(), &width, &height));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 3);
  }
  // Cut before the frame header, or not an image at all.
  media_fixtures::Bytes cutJpeg(jpeg.begin(), jpeg.begin() + 20);
  // Twenty bytes hold the PNG signature (8), the length and type of IHDR (8) and the width (4), so
  // the height is missing.
  media_fixtures::Bytes cutPng(png.begin(), png.begin() + 20);
  media_fixtures::Bytes gif{'G', 'I', 'F', '8', '9', 'a', 7, 0, 3, 0};
  for (const auto* bytes : {&cutJpeg, &cutPng, &gif}) {
    int width = -1, height = -1;
    EXPECT_FALSE(engine::ReadImageSize(bytes->data(), bytes->size(), &width, &height));
  }
  int width = 0, height = 0;
  EXPECT_FALSE(engine::ReadImageSize(nullptr, 0, &width, &height));
}

}  // namespace
