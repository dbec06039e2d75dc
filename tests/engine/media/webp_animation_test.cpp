/*
 * Builds a three-frame animation in memory and checks what the decoder makes of it: pixels and
 * running timestamps when frames are pulled one by one, delays when everything is decoded in one
 * call, another channel order, and refusal of damaged or over-limit input. The tests start from
 * ThreeFrames, so its size, durations and colours are the numbers behind the expectations.
 */
#include "engine/image/webp_animation.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/engine/media/image_fixtures.h"

namespace {

using engine::WebpAnimationDecoder;
using media_fixtures::Bytes;
using media_fixtures::SolidRgba;
using Pixel = std::array<int, 4>;

// Rows are packed without padding, four bytes to a pixel: at width 4, pixel (3, 2) starts at byte
// (2 * 4 + 3) * 4 = 44. Channels come back in stored order, and x and y are not range-checked.
Pixel At(const std::uint8_t* rgba, int width, int x, int y) {
  const std::uint8_t* p = rgba + (std::size_t(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Three 4×3 frames of 100, 50 and 250 ms: red with a blue top row, then green, then
// half-transparent white.
Bytes ThreeFrames() {
  auto first = SolidRgba(4, 3, 255, 0, 0);
  // The first four pixels are row 0, so top and bottom differ and a vertically flipped decode
  // would show.
  for (int x = 0; x < 4; ++x) first[std::size_t(x) * 4 + 0] = 0, first[std::size_t(x) * 4 + 2] = 255;
  return media_fixtures::EncodeWebpAnimation(
      4, 3, {{first, 100}, {SolidRgba(4, 3, 0, 255, 0), 50}, {SolidRgba(4, 3, 255, 255, 255, 128), 250}});
}

TEST(WebpAnimationTest, DecoderStepsThroughFramesAndResets) {
  Bytes webp = ThreeFrames();
  std::string error;
  auto decoder = WebpAnimationDecoder::Create(webp, WebpAnimationDecoder::DefaultOptions(), {}, &error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_EQ(decoder->info().canvasWidth, 4);
  EXPECT_EQ(decoder->info().canvasHeight, 3);
  EXPECT_EQ(decoder->info().frameCount, 3);

  std::vector<int> timestamps;
  std::vector<Pixel> top, bottom;
  const std::uint8_t* pixels = nullptr;
  int timestamp = 0;
  while (decoder->HasMoreFrames()) {
    ASSERT_TRUE(decoder->GetNext(&pixels, &timestamp));
    timestamps.push_back(timestamp);
    // Pixels are copied out before the next GetNext, so the test does not rely on how long the
    // buffer keeps its contents.
    top.push_back(At(pixels, 4, 1, 0));
    bottom.push_back(At(pixels, 4, 3, 2));
  }
  // A timestamp is the end of its frame: 100, then 100 + 50, then 150 + 250.
  EXPECT_EQ(timestamps, (std::vector<int>{100, 150, 400}));
  EXPECT_EQ(top, (std::vector<Pixel>{{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 128}}));
  EXPECT_EQ(bottom, (std::vector<Pixel>{{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 128}}));
  EXPECT_FALSE(decoder->GetNext(&pixels, &timestamp));

  decoder->Reset();
  ASSERT_TRUE(decoder->GetNext(&pixels, &timestamp));
  // Time starts over with the frames; it does not run on from 400.
  EXPECT_EQ(timestamp, 100);
  EXPECT_EQ(At(pixels, 4, 1, 0), (Pixel{0, 0, 255, 255}));
}

TEST(WebpAnimationTest, WholeAnimationGivesFramesWithDelays) {
  std::string error;
  auto decoded = engine::DecodeWebpAnimation(ThreeFrames(), {}, &error);
  ASSERT_TRUE(decoded) << error;
  ASSERT_EQ(decoded->frames.size(), 3u);
  // Delays are seconds per frame, while timestampMs stays cumulative.
  EXPECT_FLOAT_EQ(decoded->frames[0].delay, 0.1f);
  EXPECT_FLOAT_EQ(decoded->frames[1].delay, 0.05f);
  EXPECT_FLOAT_EQ(decoded->frames[2].delay, 0.25f);
  EXPECT_EQ(decoded->frames[2].timestampMs, 400);
  EXPECT_EQ(At(decoded->frames[1].rgba.data(), 4, 0, 0), (Pixel{0, 255, 0, 255}));
}

TEST(WebpAnimationTest, OtherColourOrdersAreHonoured) {
  Bytes webp = ThreeFrames();
  WebpAnimationDecoder::Options options;
  options.colorMode = WebpAnimationDecoder::ColorMode::BGRA;
  auto decoder = WebpAnimationDecoder::Create(webp, options, {}, nullptr);
  ASSERT_TRUE(decoder);
  const std::uint8_t* pixels = nullptr;
  int timestamp = 0;
  ASSERT_TRUE(decoder->GetNext(&pixels, &timestamp));
  EXPECT_EQ(At(pixels, 4, 0, 2), (Pixel{0, 0, 255, 255}));  // red, as B G R A
}

TEST(WebpAnimationTest, BadOrOversizedDataIsRefused) {
  Bytes good = ThreeFrames();
  Bytes truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  Bytes corrupt = good;
  corrupt[8] = 'X';  // "WEBP" becomes "XEBP"
  engine::ImageLimits narrow;
  narrow.maxWidth = 3;
  engine::ImageLimits twoFrames;
  twoFrames.maxFrames = 2;
  engine::ImageLimits fewBytes;
  // The canvases need 144 bytes, so 143 is the largest limit that must still refuse.
  fewBytes.maxDecodedBytes = 3 * 4 * 3 * 4 - 1;  // one byte short of the three 4×3 canvases
  struct Case {
    const char* name;
    Bytes data;
    engine::ImageLimits limits;
  } cases[] = {
      {"Empty", {}, {}},
      {"NotAWebp", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, {}},
      {"Corrupt", corrupt, {}},
      {"Truncated", truncated, {}},
      {"CanvasBeyondTheLimit", good, narrow},
      {"MoreFramesThanTheLimit", good, twoFrames},
      {"MoreDecodedBytesThanTheLimit", good, fewBytes},
  };
  // Both entry points must refuse each input, and the second is called without an error string to
  // show that it is optional.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(WebpAnimationDecoder::Create(c.data, {}, c.limits, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_FALSE(engine::DecodeWebpAnimation(c.data, c.limits, nullptr)) << c.name;
  }
}

}  // namespace
