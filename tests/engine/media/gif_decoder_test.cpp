/*
 * Encodes small GIFs in memory from a GifSpec, decodes them and looks at single pixels of the
 * resulting frames. Each decoded frame is the whole screen after compositing, so a pixel shows the
 * frame's own drawing as well as what earlier frames and their disposal left behind. DecodeGif
 * returns the complete animation, while GifTokenReader is opened once and then stepped through the
 * records with Next. The later tests cover streams that count as complete and data that must be
 * refused with a message, either for its content or for exceeding the ImageLimits.
 */
#include "engine/image/gif_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/engine/media/image_fixtures.h"

namespace {

using engine::AnimationFrame;
using engine::GifTokenReader;
using media_fixtures::Bytes;
using media_fixtures::GifFrameSpec;
using media_fixtures::GifSpec;
using media_fixtures::SolidGifFrame;
using Pixel = std::array<int, 4>;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{0, 0, 0, 0};

GifSpec Screen(int width, int height) {
  GifSpec spec;
  spec.width = width;
  spec.height = height;
  // Indices 0 to 3 in this order; the encoder needs a power of two entries. No expected pixel is
  // white, so index 3 can serve as the transparent colour and would stand out if it were drawn.
  spec.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  return spec;
}

Pixel At(const AnimationFrame& frame, int x, int y) {
  // Rows are packed without padding, four bytes per pixel: on a screen 4 wide, (2, 1) starts at
  // (1·4 + 2)·4 = 24. There is no bounds check, so x and y must lie on the screen.
  const std::uint8_t* p = frame.rgba.data() + (std::size_t(y) * frame.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Frame 1 fills the screen red; frame 2 draws a green 2×2 patch at (1, 1) whose top-left
// pixel is the transparent colour, then is disposed of as the case says; frame 3 draws one
// blue pixel at (0, 3), so that it shows what the disposal left.
GifSpec ThreeFrames(int secondDisposal) {
  GifSpec spec = Screen(4, 4);
  GifFrameSpec first = SolidGifFrame(0, 0, 4, 4, 0);
  // Keeps the red screen in place, so the second frame has something to draw on and to restore.
  first.disposal = DISPOSE_DO_NOT;
  first.delayHundredths = 10;
  GifFrameSpec second = SolidGifFrame(1, 1, 2, 2, 1);
  // Index 0 is the patch's top-left pixel, which lands at (1, 1) on the screen.
  second.indices[0] = 3;
  second.transparent = 3;
  second.disposal = secondDisposal;
  second.delayHundredths = 20;
  GifFrameSpec third = SolidGifFrame(0, 3, 1, 1, 2);
  third.delayHundredths = 1;  // shown as 0.1 s
  spec.frames = {first, second, third};
  return spec;
}

struct DisposalCase {
  int disposal;
  Pixel patchAfter;        // (2, 2): a green pixel of frame 2
  Pixel transparentAfter;  // (1, 1): the transparent pixel of frame 2
};

class GifDisposalTest : public ::testing::TestWithParam<DisposalCase> {};

TEST_P(GifDisposalTest, FramesAreCompositedOnTheScreen) {
  const DisposalCase& c = GetParam();
  Bytes gif = media_fixtures::EncodeGif(ThreeFrames(c.disposal));
  std::string error;
  auto decoded = engine::DecodeGif(gif, {}, &error);
  // Stops the test here on failure, since the lines below dereference the result.
  ASSERT_TRUE(decoded) << error;
  ASSERT_EQ(decoded->frames.size(), 3u);
  EXPECT_EQ(decoded->width, 4);
  EXPECT_EQ(decoded->height, 4);

  const auto& f = decoded->frames;
  EXPECT_EQ(At(f[0], 0, 0), kRed);
  EXPECT_EQ(At(f[0], 3, 3), kRed);
  // The transparent pixel leaves the red beneath it.
  EXPECT_EQ(At(f[1], 1, 1), kRed);
  EXPECT_EQ(At(f[1], 2, 1), kGreen);
  EXPECT_EQ(At(f[1], 2, 2), kGreen);
  EXPECT_EQ(At(f[1], 3, 3), kRed);

  // Frame 2's disposal takes effect before frame 3 is drawn, so its outcome is first visible here.
  EXPECT_EQ(At(f[2], 2, 2), c.patchAfter);
  EXPECT_EQ(At(f[2], 1, 1), c.transparentAfter);
  EXPECT_EQ(At(f[2], 0, 3), kBlue);
  // Lies outside frame 2's patch, so no disposal may change it.
  EXPECT_EQ(At(f[2], 3, 0), kRed);

  EXPECT_FLOAT_EQ(f[0].delay, 0.1f);
  EXPECT_FLOAT_EQ(f[1].delay, 0.2f);
  EXPECT_FLOAT_EQ(f[2].delay, 0.1f);
  // A timestamp marks the end of its frame: 100, then 100 + 200 = 300, then 300 + 100 = 400, with
  // the last delay counted as 0.1 s.
  EXPECT_EQ(f[0].timestampMs, 100);
  EXPECT_EQ(f[1].timestampMs, 300);
  EXPECT_EQ(f[2].timestampMs, 400);
}

// Unspecified disposal acts like leaving the frame in place. Background disposal clears the whole
// patch, transparent pixel included, to fully transparent and not to the screen's background index
// 0, which is red. Restoring the previous state brings back frame 1's red. The disposal number
// forms the test name, so each case needs a different one.
INSTANTIATE_TEST_SUITE_P(EachDisposal, GifDisposalTest,
                         ::testing::Values(DisposalCase{DISPOSAL_UNSPECIFIED, kGreen, kRed},
                                           DisposalCase{DISPOSE_DO_NOT, kGreen, kRed},
                                           DisposalCase{DISPOSE_BACKGROUND, kClear, kClear},
                                           DisposalCase{DISPOSE_PREVIOUS, kRed, kRed}),
                         [](const auto& info) { return "Disposal" + std::to_string(info.param.disposal); });

TEST(GifDecoderTest, FramesBeyondTheScreenAreClippedAndInterlacedRowsLand) {
  GifSpec spec = Screen(4, 4);
  GifFrameSpec frame;
  frame.left = 2;
  frame.top = 1;
  frame.width = 3;
  frame.height = 5;
  frame.interlaced = true;
  // The indices are given top row first, with the colour set by the row; for an interlaced frame
  // the encoder itself writes the rows in the order 0, 4, 2, 1, 3.
  for (int row = 0; row < 5; ++row)
    for (int x = 0; x < 3; ++x) frame.indices.push_back(std::uint8_t(row % 3));
  spec.frames = {frame};
  std::string error;
  auto decoded = engine::DecodeGif(media_fixtures::EncodeGif(spec), {}, &error);
  ASSERT_TRUE(decoded) << error;
  ASSERT_EQ(decoded->frames.size(), 1u);
  const AnimationFrame& f = decoded->frames[0];
  // The canvas keeps the screen's size even though the frame reaches column 4 and row 5, both past
  // the last index of 3.
  EXPECT_EQ(f.rgba.size(), 4u * 4u * 4u);
  EXPECT_EQ(At(f, 2, 1), kRed);    // row 0
  EXPECT_EQ(At(f, 3, 2), kGreen);  // row 1
  EXPECT_EQ(At(f, 2, 3), kBlue);   // row 2; rows 3 and 4 fall below the screen
  // With no earlier frame beneath it, a pixel the frame doesn't cover stays transparent.
  EXPECT_EQ(At(f, 1, 1), kClear);
  EXPECT_EQ(At(f, 0, 0), kClear);
}

// A frame that lies beside the screen (on its rows, right of its edge) and restores what was beneath it: nothing is kept
// or copied for it, and the frames around it draw as usual.
TEST(GifDecoderTest, AFrameOffTheScreenRestoringThePreviousDrawsNothing) {
  GifSpec spec = Screen(4, 4);
  GifFrameSpec first = SolidGifFrame(0, 0, 4, 4, 0);
  // Clipping to the screen leaves 4 - 6 = -2 columns, which has to count as nothing to draw and
  // not as a length to copy.
  GifFrameSpec outside = SolidGifFrame(6, 1, 2, 2, 1);  // beside the screen, on its rows
  outside.disposal = DISPOSE_PREVIOUS;
  GifFrameSpec last = SolidGifFrame(0, 3, 1, 1, 2);
  spec.frames = {first, outside, last};
  std::string error;
  auto decoded = engine::DecodeGif(media_fixtures::EncodeGif(spec), {}, &error);
  ASSERT_TRUE(decoded) << error;
  ASSERT_EQ(decoded->frames.size(), 3u);
  // The off-screen frame still yields an entry of its own, showing the unchanged red screen.
  EXPECT_EQ(At(decoded->frames[1], 3, 3), kRed);
  EXPECT_EQ(At(decoded->frames[2], 0, 3), kBlue);
  EXPECT_EQ(At(decoded->frames[2], 3, 3), kRed);
}

TEST(GifDecoderTest, TokenReaderWalksRecordsAndReadsComments) {
  GifSpec spec = Screen(2, 2);
  spec.frames = {SolidGifFrame(0, 0, 2, 2, 0), SolidGifFrame(0, 0, 1, 1, 1)};
  spec.frames[1].commentBefore = "made by the test";
  Bytes gif = media_fixtures::EncodeGif(spec);
  std::string error;
  auto reader = GifTokenReader::Open(gif, {}, &error);
  ASSERT_TRUE(reader) << error;
  EXPECT_EQ(reader->screenWidth(), 2);
  EXPECT_EQ(reader->screenHeight(), 2);

  using T = GifTokenReader::Token;
  std::vector<T> tokens;
  std::vector<Pixel> topLeft;
  // comment() and frame() are read while their token is the current one, and the pixel is copied
  // out before Next moves on. Error also ends the loop, so a broken stream can't keep it running.
  for (T t = reader->Next(); t != T::End && t != T::Error; t = reader->Next()) {
    tokens.push_back(t);
    if (t == T::Comment) {
      EXPECT_EQ(reader->comment(), "made by the test");
    }
    if (t == T::Image) topLeft.push_back(At(reader->frame(), 0, 0));
  }
  // The encoder writes a graphics control record before each image, which arrives as Extension;
  // the comment comes ahead of the second one.
  EXPECT_EQ(tokens, (std::vector<T>{T::Extension, T::Image, T::Comment, T::Extension, T::Image}));
  EXPECT_EQ(topLeft, (std::vector<Pixel>{kRed, kGreen}));
  EXPECT_EQ(reader->imagesRead(), 2);
  // Asking again after the end gives End once more.
  EXPECT_EQ(reader->Next(), T::End);
}

TEST(GifDecoderTest, StreamsEndingAtARecordBoundaryOrWithoutImagesAreComplete) {
  GifSpec noTerminator = ThreeFrames(DISPOSE_DO_NOT);
  // Makes the encoder drop the final terminator byte, so the data stops right after the last
  // image.
  noTerminator.terminator = false;
  auto decoded = engine::DecodeGif(media_fixtures::EncodeGif(noTerminator), {}, nullptr);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->frames.size(), 3u);

  // A valid header without images is a success with no frames, distinct from the empty result of a
  // failure.
  auto empty = engine::DecodeGif(media_fixtures::EncodeGif(Screen(3, 2)), {}, nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->width, 3);
  EXPECT_TRUE(empty->frames.empty());
}

struct FailureCase {
  const char* name;
  Bytes data;
  engine::ImageLimits limits;
};

std::vector<FailureCase> FailureCases() {
  Bytes good = media_fixtures::EncodeGif(ThreeFrames(DISPOSE_DO_NOT));
  Bytes truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() * 2 / 3));
  Bytes corrupt = good;
  corrupt[0] = 'X';

  GifSpec huge = Screen(2, 2);
  Bytes hugeScreen = media_fixtures::EncodeGif(huge);
  // The logical screen size follows the six signature and version bytes, two bytes per side.
  hugeScreen[6] = hugeScreen[7] = 0xFF;  // logical screen width 65535
  hugeScreen[8] = hugeScreen[9] = 0xFF;  // and height

  GifSpec wideFrame = Screen(4, 4);
  // The 4×4 screen passes the limit of 16, but the frame's own width of 40 does not, even though
  // clipping would leave only 4 columns.
  wideFrame.frames = {SolidGifFrame(0, 0, 40, 1, 0)};

  engine::ImageLimits small;
  small.maxWidth = 16;
  small.maxHeight = 16;
  engine::ImageLimits twoFrames;
  twoFrames.maxFrames = 2;
  engine::ImageLimits fewBytes;
  // 3 · 64 = 192 bytes are needed, and the limit is 191.
  fewBytes.maxDecodedBytes = 3 * 4 * 4 * 4 - 1;  // one byte short of the three 4×4 frames
  // A few kilobytes that would decode to 500 canvases of 2048×2048 (8 GB), under limits that
  // allow the canvas and the frame count each.
  GifSpec manyOnAHugeCanvas = Screen(2048, 2048);
  manyOnAHugeCanvas.frames.assign(500, SolidGifFrame(0, 0, 1, 1, 0));
  // Sets the width, height and frame limits and leaves the decoded byte limit at its default,
  // which is then the one that refuses the file.
  const engine::ImageLimits wideAndMany{2048, 2048, 500};
  return {
      {"Empty", {}, {}},
      {"NotAGif", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0, 0}, {}},
      {"Corrupt", corrupt, {}},
      {"Truncated", truncated, {}},
      {"ScreenBeyondTheLimit", hugeScreen, {}},
      {"FrameBeyondTheLimit", media_fixtures::EncodeGif(wideFrame), small},
      {"MoreFramesThanTheLimit", good, twoFrames},
      {"MoreDecodedBytesThanTheLimit", good, fewBytes},
      {"FiveHundredFramesOnAHugeCanvas", media_fixtures::EncodeGif(manyOnAHugeCanvas), wideAndMany},
  };
}

TEST(GifDecoderTest, TheDecodedBytesOfEveryFrameAreCheckedBeforeAnyPixelIsDecoded) {
  GifSpec spec = Screen(2048, 2048);
  spec.frames.assign(500, SolidGifFrame(0, 0, 1, 1, 0));
  const Bytes file = media_fixtures::EncodeGif(spec);
  EXPECT_LT(file.size(), 20'000u);
  std::string error;
  // Open itself refuses, before any call to Next. One canvas takes 2048 · 2048 · 4 = 16777216
  // bytes, and 500 of them take 8388608000, although each frame draws a single pixel.
  EXPECT_EQ(GifTokenReader::Open(file, engine::ImageLimits{2048, 2048, 500}, &error), nullptr);
  EXPECT_NE(error.find("would decode to 8388608000 bytes (500 frames of 2048x2048)"), std::string::npos) << error;
  // Within the limits the same canvas opens.
  spec.frames.resize(4);
  EXPECT_NE(GifTokenReader::Open(media_fixtures::EncodeGif(spec), engine::ImageLimits{2048, 2048, 500}, &error),
            nullptr)
      << error;
}

TEST(GifDecoderTest, BadOrOversizedDataIsRefused) {
  for (const FailureCase& c : FailureCases()) {
    std::string error;
    // A fresh error string for each case means that the message checked below comes from this
    // call. The checks don't stop the loop, so one run reports each failing case by name.
    auto decoded = engine::DecodeGif(c.data, c.limits, &error);
    EXPECT_FALSE(decoded) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
