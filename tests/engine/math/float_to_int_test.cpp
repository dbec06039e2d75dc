/*
 * Checks the conversions from double to 32-bit and 64-bit integers at and around the limits of
 * each type. A table row holds a value, whether it fits and the saturated result, and one loop
 * runs both forms on it. When the value fits, the two forms must agree, so the saturated column is
 * also the expected checked result. When it does not, the checked form must throw.
 */
#include "engine/math/float_to_int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/exception.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

}  // namespace

// In range: truncation towards zero. Outside: the checked form throws, the saturating form
// gives the nearest limit, and NaN gives 0.
TEST(FloatToInt, Int32) {
  struct Case {
    double value;
    bool fits;
    std::int32_t saturated;
  };
  // The range is judged after truncation: 2147483647.9 fits because it becomes 2147483647, and
  // -2147483648.9 fits as -2147483648.
  const Case cases[] = {
      {2.9, true, 2},
      {-2.9, true, -2},
      {-0.0, true, 0},
      {2147483647.0, true, kMax32},
      {2147483647.9, true, kMax32},
      {2147483648.0, false, kMax32},
      {-2147483648.9, true, kMin32},
      {-2147483649.0, false, kMin32},
      {1e10, false, kMax32},
      {-1e10, false, kMin32},
      {kInf, false, kMax32},
      {-kInf, false, kMin32},
      {std::nan(""), false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::saturatingToInt32(c.value), c.saturated) << c.value;
    if (c.fits)
      EXPECT_EQ(engine::checkedToInt32(c.value), c.saturated) << c.value;
    else
      EXPECT_THROW(engine::checkedToInt32(c.value), engine::OverflowException) << c.value;
  }
  EXPECT_EQ(engine::saturatingToInt32(1e10f), kMax32);  // floats convert the same way
}

TEST(FloatToInt, Int64) {
  struct Case {
    double value;
    bool fits;
    std::int64_t saturated;
  };
  // Near 2^63 doubles are 1024 or more apart, so no fraction is left to cut off at these limits.
  // kMin64 is itself a double and fits, while kMax64 is not one: the nearest double is 2^63, which
  // is already too large.
  const Case cases[] = {
      {1e10, true, 10000000000LL},
      {-2.5, true, -2},
      {9223372036854774784.0, true, 9223372036854774784LL},  // the largest double below 2^63
      {9223372036854775808.0, false, kMax64},                // 2^63
      {-9223372036854775808.0, true, kMin64},
      {-9223372036854777856.0, false, kMin64},  // the next double below -2^63
      {std::nan(""), false, 0},
      {-kInf, false, kMin64},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::saturatingToInt64(c.value), c.saturated) << c.value;
    if (c.fits)
      EXPECT_EQ(engine::checkedToInt64(c.value), c.saturated) << c.value;
    else
      EXPECT_THROW(engine::checkedToInt64(c.value), engine::OverflowException) << c.value;
  }
}
