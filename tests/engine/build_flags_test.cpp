// The billiards results are replayed bit for bit by peers, which only holds while no
// multiply and add is fused into one rounding.
#include <gtest/gtest.h>

namespace {

double multiplyAdd(double a, double b, double c) { return a * b + c; }
float multiplyAddFloat(float a, float b, float c) { return a * b + c; }

}  // namespace

TEST(BuildFlags, MultiplyAndAddAreRoundedSeparately) {
  // (1 + 2^-27)(1 - 2^-27) = 1 - 2^-54, which rounds to 1 on its own: unfused the sum is 0,
  // fused it would be -2^-54. The float case is the same with 2^-13.
  volatile double a = 1.0 + 0x1p-27, b = 1.0 - 0x1p-27, c = -1.0;
  EXPECT_EQ(multiplyAdd(a, b, c), 0.0);
  volatile float fa = 1.0f + 0x1p-13f, fb = 1.0f - 0x1p-13f, fc = -1.0f;
  EXPECT_EQ(multiplyAddFloat(fa, fb, fc), 0.0f);
}
