/*
 * Pins down the arithmetic of float and byte colours and the conversions between them. Float to
 * byte rounds half to even, while Color32 interpolation truncates, so the two are tested apart.
 * Equals is used where floats must match exactly, and == where a small difference is accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/exception.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"

using engine::Color;
using engine::Color32;

// Clamped to [0, 1], times 255, rounded half to even; NaN is 0.
TEST(Color32, FloatToByteRoundsHalfToEvenAfterClamping) {
  struct Case {
    float channel;
    int byte;
  };
  const Case cases[] = {
      {0.0f, 0},
      {1.0f, 255},
      {0.5f, 128},          // 127.5: even is 128
      {0.00196078443f, 0},  // 0.5 exactly: even is 0
      {0.00588235306f, 2},  // 1.5 exactly
      {0.00980392192f, 2},  // 2.5 exactly: even is 2, not 3
      {0.0137254903f, 4},   // 3.5 exactly
      {0.2f, 51},
      {-0.2f, 0},
      {1.7f, 255},
      {std::numeric_limits<float>::infinity(), 255},
      {-std::numeric_limits<float>::infinity(), 0},
      {std::nanf(""), 0},
  };
  for (const auto& c : cases) {
    // Cast to int so that a failure prints a number and not a character.
    EXPECT_EQ(int(engine::colorChannelToByte(c.channel)), c.byte) << c.channel;
  }
  EXPECT_EQ(Color32::FromColor(Color(1, 0.5f, -1, 0.2f)), Color32(255, 128, 0, 51));
}

// Truncation shows in the first Lerp: halfway to 255 is 127.5, which becomes 127 where rounding
// would give 128.
TEST(Color32, BytesToFloatAndInterpolation) {
  Color c = Color32(255, 51, 0, 128).toColor();
  EXPECT_TRUE(c.Equals(Color(1.0f, 0.2f, 0.0f, 128 / 255.0f)));
  // Per channel in float, truncated.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 10, 1), 0.5f), Color32(127, 127, 5, 0));
  // Lerp clamps its factor, so 5 acts as 1 and gives the end colour.
  EXPECT_EQ(Color32::Lerp(Color32(10, 20, 30, 40), Color32(20, 40, 60, 80), 5.0f), Color32(20, 40, 60, 80));
  // The raw results are 300, -100, 410 and 100; the first three are brought back to 255, 0 and
  // 255.
  EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), Color32(200, 0, 255, 100), 2.0f),
            Color32(255, 0, 255, 100));  // kept within a byte
  EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
  Color32 bytes;
  bytes[3] = 9;
  EXPECT_EQ(bytes.a, 9);
  EXPECT_THROW(bytes[4], engine::IndexOutOfRangeException);
}

TEST(Color, ArithmeticEqualityAndText) {
  Color a(0.2f, 0.4f, 0.6f, 1.0f), b(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_TRUE((a * b).Equals(Color(0.2f * 0.5f, 0.4f * 0.5f, 0.6f * 0.5f, 0.5f)));
  // Sums above 1 are kept: a float colour is not clamped.
  EXPECT_TRUE((a + b) == Color(0.7f, 0.9f, 1.1f, 1.5f));
  EXPECT_TRUE((a * 2.0f).Equals(2.0f * a));
  EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 4.0f).Equals(Color::white()));
  EXPECT_TRUE(Color(1, 1, 1) == Color(1, 1, 1, 1 + 5e-6f));  // approximate, like Vector4
  // The same pair as above: exact comparison sees the 5e-6 in alpha that == lets pass.
  EXPECT_FALSE(Color(1, 1, 1).Equals(Color(1, 1, 1, 1 + 5e-6f)));
  EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
  EXPECT_THROW(a[-1], engine::IndexOutOfRangeException);
}
