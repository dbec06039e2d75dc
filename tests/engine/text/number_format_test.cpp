/*
 * Checks the exact text that formatNumber gives for floats, doubles and integers, mainly through
 * tables of value and expected text run in a loop. The argument's C++ type matters throughout: it
 * selects the default number of digits, the width of hexadecimal output and which format letters
 * are accepted. The last test covers refused formats.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/exception.h"

using engine::formatNumber;

namespace {

// The value stays a float so that the call uses the seven-digit default; held as a double, 1/3
// would print fifteen digits.
struct FloatCase {
  float value;
  const char* text;
};

struct DoubleCase {
  double value;
  const char* text;
};

}  // namespace

TEST(NumberFormat, FloatDefaultTextHasSevenSignificantDigits) {
  // Digits are rounded to seven and trailing zeros dropped: 12345678 rounds to 1.234568 times ten
  // to the seventh, and 1.0000001f becomes 1.000000, printed as 1.
  const FloatCase cases[] = {
      {1.0f, "1"},
      {1.0f / 3.0f, "0.3333333"},
      {1e10f, "1E+10"},
      {12345678.0f, "1.234568E+07"},
      {2048.0f, "2048"},
      {12.5f, "12.5"},
      {0.1f + 0.2f, "0.3"},
      {1e7f, "1E+07"},
      {1.0000001f, "1"},
      {-1.5f, "-1.5"},
      {3.14159265f, "3.141593"},
      {0.99999994f, "0.9999999"},
      {123456.7f, "123456.7"},
      // 16777215 is exact: its eighth digit is a 5, and the tie rounds away from zero.
      {16777215.0f, "1.677722E+07"},
      {FLT_MAX, "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {99999.99f, "99999.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

// Plain digits while -5 < exponent < precision; the exponent form outside.
TEST(NumberFormat, ExponentFormStartsAtThePrecisionAndBelowMinusFour) {
  // The exponent compared is that of the leading digit, so 1234567 has 6 and stays plain, while
  // 10000000 has 7 and switches. The exponent form pads its exponent to two digits, as in 1E-05.
  const FloatCase floats[] = {
      {1234567.0f, "1234567"},                            // exponent 6
      {9999999.0f, "9999999"},                            // exponent 6
      {10000000.0f, "1E+07"},                             // exponent 7 = precision
      {0.0001f, "0.0001"},                                // exponent -4
      {0.00012345f, "0.00012345"},  {0.00001f, "1E-05"},  // exponent -5
      {9.99999e-5f, "9.99999E-05"}, {-0.00001f, "-1E-05"},
  };
  for (const auto& c : floats) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;

  const DoubleCase doubles[] = {
      {123456789012345.0, "123456789012345"},  // exponent 14
      {1e15, "1E+15"},                         // exponent 15 = precision
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
  };
  for (const auto& c : doubles) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(NumberFormat, DoubleDefaultTextHasFifteenSignificantDigits) {
  // 0.1 + 0.2 is stored as roughly 0.30000000000000004; at fifteen digits the stray 4 is gone and
  // the text is 0.3.
  const DoubleCase cases[] = {
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {0.1 + 0.2, "0.3"},
      {2.675, "2.675"},
      {1.2345678901234568e17, "1.23456789012346E+17"},
      {DBL_MAX, "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {-1e300, "-1E+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(NumberFormat, SpecialValuesAndZero) {
  float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(formatNumber(std::nanf("")), "NaN");
  EXPECT_EQ(formatNumber(inf), "Infinity");
  EXPECT_EQ(formatNumber(-inf), "-Infinity");
  EXPECT_EQ(formatNumber(double(-inf), "F2"), "-Infinity");  // every format
  EXPECT_EQ(formatNumber(std::nan(""), "N2"), "NaN");
  // Negative zero, and a negative value that rounds to zero, carry no sign.
  EXPECT_EQ(formatNumber(-0.0f), "0");
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(-0.0f, "F2"), "0.00");
  EXPECT_EQ(formatNumber(-0.004, "F2"), "0.00");
  // The sign depends on the rounded digits: one decimal leaves nothing of -0.0004, so no minus is
  // written.
  EXPECT_EQ(formatNumber(-0.0004f, "N1"), "0.0");
}

TEST(NumberFormat, FixedAndGroupedRoundTheDefaultDigitsHalfAwayFromZero) {
  struct Case {
    double value;
    // Values are stored as double; this flag narrows them before the call, so one table covers
    // both types.
    bool asFloat;
    const char* format;
    const char* text;
  };
  // Two roundings happen in turn, first to the type's default digits and then to the decimals
  // asked for. Ties go away from zero: 0.125 gives 0.13, and 999.5 with N0 carries into a new
  // group as 1,000.
  const Case cases[] = {
      {12.0, true, "F2", "12.00"},
      {34.5, true, "F2", "34.50"},
      {0.125, true, "F2", "0.13"},
      {-0.125, true, "F2", "-0.13"},
      {2.5, false, "F0", "3"},
      {-2.5, false, "F0", "-3"},
      {0.006, false, "F2", "0.01"},
      {9.995, true, "F2", "10.00"},  // 9.995f is 9.99499988..., whose seven digits end in 5
      {1.5, false, "F", "1.50"},     // two decimals by default
      // Seven digits first for a float, then zeros: the runtime's F2 of 1234567.89f.
      {1234567.89, true, "F2", "1234568.00"},
      // Fifteen digits first for a double: 2.67499999999999982 becomes 2.675, then 2.68.
      {2.675, false, "F2", "2.68"},
      {1e20, true, "F1", "100000000000000000000.0"},
      {1234567.891, false, "N2", "1,234,567.89"},
      {-1234.5, false, "N1", "-1,234.5"},
      {123.0, false, "N", "123.00"},
      {999.5, false, "N0", "1,000"},
      {0.5, false, "N0", "1"},
      {100.0, false, "n0", "100"},
  };
  for (const auto& c : cases) {
    std::string text = c.asFloat ? formatNumber(float(c.value), c.format) : formatNumber(c.value, c.format);
    EXPECT_EQ(text, c.text) << c.value << " " << c.format;
  }
}

TEST(NumberFormat, GeneralWithPrecisionExponentAndRoundTrip) {
  struct Case {
    double value;
    bool asFloat;
    const char* format;
    const char* text;
  };
  // With G the number counts significant digits and also limits the plain form: 123456 with G3 has
  // exponent 5, not below 3, so it prints 1.23E+05. E counts decimals instead, six by default, and
  // pads the exponent to three digits. R on the float 12345678 cannot use 1.234568E+07, which
  // reads back as 12345680, so it writes more digits.
  const Case cases[] = {
      {123.456, false, "G4", "123.5"},
      {123456.0, false, "G3", "1.23E+05"},
      {0.000123456, false, "G2", "0.00012"},
      {1e-7, false, "g", "1e-07"},
      {1.0 / 3.0, false, "G17", "0.33333333333333331"},
      {1.0 / 3.0, true, "G9", "0.333333343"},
      {1.0 / 3.0, true, "G20", "0.333333343"},  // a float has at most nine digits
      {12345.678, false, "E3", "1.235E+004"},
      {12345.678, false, "e3", "1.235e+004"},
      {0.0, false, "E2", "0.00E+000"},
      {-0.00012, true, "E", "-1.200000E-004"},
      // Round trip: the default digits when they read back as the same value, else more.
      {0.1, true, "R", "0.1"},
      {1.0 / 3.0, true, "R", "0.333333343"},
      {12345678.0, true, "R", "12345678"},
      {0.1, false, "R", "0.1"},
      {0.1 + 0.2, false, "R", "0.30000000000000004"},
      {DBL_MAX, false, "R", "1.7976931348623157E+308"},
  };
  for (const auto& c : cases) {
    std::string text = c.asFloat ? formatNumber(float(c.value), c.format) : formatNumber(c.value, c.format);
    EXPECT_EQ(text, c.text) << c.value << " " << c.format;
  }
}

TEST(NumberFormat, Integers) {
  EXPECT_EQ(formatNumber(0), "0");
  EXPECT_EQ(formatNumber(-42), "-42");
  EXPECT_EQ(formatNumber(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(formatNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(formatNumber(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(formatNumber(1234567890123LL), "1234567890123");  // "G" never uses the exponent
  EXPECT_EQ(formatNumber(42, "D5"), "00042");
  EXPECT_EQ(formatNumber(-7, "D3"), "-007");
  EXPECT_EQ(formatNumber(255, "X"), "FF");
  EXPECT_EQ(formatNumber(255, "x4"), "00ff");
  EXPECT_EQ(formatNumber(-1, "X"), "FFFFFFFF");  // two's complement of the type's width
  EXPECT_EQ(formatNumber(std::int64_t(-1), "x"), "ffffffffffffffff");
  // Sixteen bits give four hexadecimal digits; widened to int first, -2 would print as FFFFFFFE.
  EXPECT_EQ(formatNumber(std::int16_t(-2), "X"), "FFFE");
  EXPECT_EQ(formatNumber(1234567, "N0"), "1,234,567");
  EXPECT_EQ(formatNumber(-5, "F2"), "-5.00");
  // Given a precision, G does use the exponent form on integers: 123 has exponent 2, which is not
  // below the precision 2.
  EXPECT_EQ(formatNumber(123, "G2"), "1.2E+02");
  EXPECT_EQ(formatNumber(125, "G2"), "1.3E+02");
  EXPECT_EQ(formatNumber(12345, "E2"), "1.23E+004");
}

// Two kinds of refusal are kept apart: a letter that is unknown or does not suit the value's type
// throws FormatException, while custom patterns, C, P and precisions above 99 throw
// NotSupportedException.
TEST(NumberFormat, UnknownFormatsFailAndUnsupportedOnesSaySo) {
  EXPECT_THROW(formatNumber(1.5f, "Q"), engine::FormatException);
  EXPECT_THROW(formatNumber(1.5, "D"), engine::FormatException);  // D and X are for integers
  EXPECT_THROW(formatNumber(1.5f, "X2"), engine::FormatException);
  EXPECT_THROW(formatNumber(7, "R"), engine::FormatException);
  EXPECT_THROW(formatNumber(1.5f, "0.00"), engine::NotSupportedException);
  EXPECT_THROW(formatNumber(1.5, "F100"), engine::NotSupportedException);  // precision > 99
  EXPECT_THROW(formatNumber(1.5, "C"), engine::NotSupportedException);
  EXPECT_THROW(formatNumber(3, "P"), engine::NotSupportedException);
  // An empty format gives the default text; below it, F07 means the same as F7.
  EXPECT_EQ(formatNumber(1.5, ""), "1.5");
  EXPECT_EQ(formatNumber(1.5, "F07"), "1.5000000");
}
