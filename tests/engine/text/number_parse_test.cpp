/*
 * Checks how text becomes 32- and 64-bit integers, floats and doubles: what the NumberStyles flags
 * let through and how a refusal is reported. The parse functions throw, and outcome() turns the
 * exception into a Result that tables can compare; the try functions return false and write zero
 * for the same texts. The last test feeds formatNumber's output back in, so a failure there can
 * come from either side.
 */
#include "engine/text/number_parse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

using engine::formatNumber;
using engine::NumberStyles;

namespace {

enum class Result { Value, Format, Overflow };

template <typename Parse>
Result outcome(Parse parse) {
  // The parsed value is dropped; what counts is how the call ends. An exception of an unrelated
  // type is not caught here and fails the test.
  try {
    parse();
    return Result::Value;
  } catch (const engine::FormatException&) {
    return Result::Format;
  } catch (const engine::OverflowException&) {
    return Result::Overflow;
  }
}

}  // namespace

TEST(NumberParse, Int32UnderTheDefaultIntegerStyle) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // The explicit length 4 keeps the two NUL bytes, since a std::string built from a plain literal
  // stops at the first one.
  const Case good[] = {
      {"42", 42},
      {" 42 ", 42},
      {"+7", 7},
      {"-0", 0},
      {"\t-12\r\n", -12},
      {"0000123", 123},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {std::string("12\0\0", 4), 12},  // trailing NUL characters are allowed
  };
  for (const auto& c : good) {
    EXPECT_EQ(engine::parseInt32(c.text), c.value) << c.text;
    // Starting at -1 shows that the call writes its result, which matters for the -0 row, where 0
    // is expected.
    std::int32_t v = -1;
    EXPECT_TRUE(engine::tryParseInt32(c.text, v));
    EXPECT_EQ(v, c.value);
  }

  struct Bad {
    std::string text;
    Result result;
  };
  // Overflow is for well-formed text that is out of range. The literal with the NUL is split
  // because \02 would be read as one octal escape; its three characters are 1, NUL and 2, refused
  // because a digit follows the NUL.
  const Bad bad[] = {
      {"", Result::Format},
      {" ", Result::Format},
      {"abc", Result::Format},
      {"1.0", Result::Format},
      {"1,000", Result::Format},
      {"- 5", Result::Format},
      {"5-", Result::Format},
      {"1e3", Result::Format},
      {"0x10", Result::Format},
      {"1 2", Result::Format},
      {"+-1", Result::Format},
      {"(5)", Result::Format},
      {std::string("1\0"
                   "2",
                   3),
       Result::Format},
      {"2147483648", Result::Overflow},
      {"-2147483649", Result::Overflow},
      {"99999999999999999999999", Result::Overflow},
  };
  for (const auto& c : bad) {
    EXPECT_EQ(outcome([&] { engine::parseInt32(c.text); }), c.result) << c.text;
    // A failed try must replace this -1 with 0, for format errors and overflow alike.
    std::int32_t v = -1;
    EXPECT_FALSE(engine::tryParseInt32(c.text, v)) << c.text;
    EXPECT_EQ(v, 0);
  }
}

TEST(NumberParse, Int64Range) {
  EXPECT_EQ(engine::parseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(engine::parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(engine::parseInt64(" 10000000000 "), 10000000000LL);
  EXPECT_EQ(outcome([] { engine::parseInt64("9223372036854775808"); }), Result::Overflow);
  EXPECT_EQ(outcome([] { engine::parseInt64("-9223372036854775809"); }), Result::Overflow);
}

TEST(NumberParse, IntegersUnderOtherStyles) {
  EXPECT_EQ(engine::parseInt32("1,000", NumberStyles::Number), 1000);
  EXPECT_EQ(engine::parseInt32("1.0", NumberStyles::Float), 1);
  EXPECT_EQ(engine::parseInt32("1e3", NumberStyles::Float), 1000);
  EXPECT_EQ(engine::parseInt32("5-", NumberStyles::Number), -5);
  EXPECT_EQ(engine::parseInt32("(5)", NumberStyles::Integer | NumberStyles::AllowParentheses), -5);
  // The bytes C2 A4 are the currency sign in UTF-8. The literal is split so that the hex escape
  // does not swallow the digits 12.
  EXPECT_EQ(engine::parseInt32(" \xC2\xA4"
                               "12",
                               NumberStyles::Currency),
            12);
  // A fraction cannot be an integer: the runtime reports it as out of range.
  EXPECT_EQ(outcome([] { engine::parseInt32("1.5", NumberStyles::Float); }), Result::Overflow);
  EXPECT_EQ(outcome([] { engine::parseInt32("(5", NumberStyles::Any); }), Result::Format);

  EXPECT_EQ(engine::parseInt32("FF", NumberStyles::HexNumber), 255);
  // Leading zeros do not count towards the width: the remaining ffffffff fills 32 bits and reads
  // as two's complement -1. By contrast, 100000000 needs a 33rd bit and overflows.
  EXPECT_EQ(engine::parseInt32(" 00ffffffff ", NumberStyles::HexNumber), -1);
  EXPECT_EQ(engine::parseInt64("7fffffffffffffff", NumberStyles::HexNumber), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(outcome([] { engine::parseInt32("100000000", NumberStyles::HexNumber); }), Result::Overflow);
  EXPECT_EQ(outcome([] { engine::parseInt32("0x1F", NumberStyles::HexNumber); }), Result::Format);

  std::int32_t v;
  // An unusable style is an error in the call, not in the text, so tryParseInt32 throws for it as
  // well instead of returning false.
  EXPECT_THROW(engine::parseInt32("1", NumberStyles::AllowHexSpecifier | NumberStyles::AllowLeadingSign),
               engine::ArgumentException);
  EXPECT_THROW(engine::tryParseInt32("1", NumberStyles(1024), v), engine::ArgumentException);
  EXPECT_THROW(engine::parseDouble("1", NumberStyles::HexNumber), engine::ArgumentException);
}

TEST(NumberParse, DoubleUnderTheDefaultFloatStyleWithThousands) {
  struct Case {
    std::string text;
    double value;
  };
  const Case good[] = {
      {"3.5", 3.5},
      {" 3.5 ", 3.5},
      {"-2e3", -2000.0},
      {"+7", 7.0},
      {"1,234.5", 1234.5},
      {"1,,2", 12.0},  // groups are not checked, only their place before the point
      {".5", 0.5},
      {"5.", 5.0},
      {"1E+10", 1e10},
      {"1e-5", 1e-5},
      {"1.5e+3", 1500.0},
      {"0.1000000000000000055511151231257827", 0.1},
      {"1.7976931348623157e308", DBL_MAX},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"1e-400", 0.0},  // too small: zero
      {"0e999999", 0.0},
      {"Infinity", HUGE_VAL},
      {"-Infinity", -HUGE_VAL},
      {" Infinity\xC2\xA0", HUGE_VAL},  // symbols are trimmed of any white space
  };
  for (const auto& c : good) {
    EXPECT_EQ(engine::parseDouble(c.text), c.value) << c.text;
    double v = -1;
    EXPECT_TRUE(engine::tryParseDouble(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value);
  }
  // NaN compares unequal to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(engine::parseDouble("NaN")));

  struct Bad {
    std::string text;
    Result result;
  };
  // Infinity and NaN are matched by case, and a plus before Infinity is refused. The bytes D9 A1
  // are the Arabic-Indic digit one, which does not count as a digit here. The overflow rows lie
  // past DBL_MAX, about 1.797e308.
  const Bad bad[] = {
      {"", Result::Format},         {".", Result::Format},          {"1e", Result::Format},
      {",1", Result::Format},       {"1.2.3", Result::Format},      {"1.5,0", Result::Format},
      {"infinity", Result::Format}, {"+Infinity", Result::Format},  {"nan", Result::Format},
      {"0x1p3", Result::Format},    {"1_000", Result::Format},      {"\xD9\xA1", Result::Format},
      {"1e400", Result::Overflow},  {"-1.8e308", Result::Overflow},
  };
  for (const auto& c : bad) {
    EXPECT_EQ(outcome([&] { engine::parseDouble(c.text); }), c.result) << c.text;
    double v = -1;
    EXPECT_FALSE(engine::tryParseDouble(c.text, v)) << c.text;
    EXPECT_EQ(v, 0.0);
  }

  // Without AllowThousands (the plain Float style) a group separator is no number.
  EXPECT_EQ(outcome([] { engine::parseDouble("1,234.5", NumberStyles::Float); }), Result::Format);
}

TEST(NumberParse, NegativeZeroKeepsItsSignOnlyWithAPoint) {
  // The tests use signbit because -0.0 == 0.0 holds, so EXPECT_EQ could not tell the two apart.
  EXPECT_FALSE(std::signbit(engine::parseDouble("-0")));
  EXPECT_TRUE(std::signbit(engine::parseDouble("-0.0")));
  EXPECT_TRUE(std::signbit(engine::parseSingle("-.0")));
}

TEST(NumberParse, SingleIsTheDoubleRoundedToFloat) {
  EXPECT_EQ(engine::parseSingle("0.1"), 0.1f);
  EXPECT_EQ(engine::parseSingle("12.5"), 12.5f);
  EXPECT_EQ(engine::parseSingle("1,024.5"), 1024.5f);
  EXPECT_EQ(engine::parseSingle("3.4028235e38"), FLT_MAX);
  EXPECT_EQ(engine::parseSingle("1e-50"), 0.0f);
  EXPECT_EQ(engine::parseSingle("-Infinity"), -HUGE_VALF);
  // 3.5e38 fits a double but is above FLT_MAX, about 3.4028e38, so it is the float range that
  // overflows.
  EXPECT_EQ(outcome([] { engine::parseSingle("3.5e38"); }), Result::Overflow);
  float v = -1;
  EXPECT_FALSE(engine::tryParseSingle("3.5e38", v));
  EXPECT_EQ(v, 0.0f);
}

// What the formatter writes, the parser reads back to the same value (R format), and the
// default texts read back to the value rounded to their digits.
TEST(NumberParse, ReadsBackTheFormattersTexts) {
  const float floats[] = {1.0f,     1.0f / 3.0f, 1e10f,   12345678.0f,
                          0.00001f, -2.5e-30f,   FLT_MAX, std::numeric_limits<float>::denorm_min()};
  for (float f : floats) {
    EXPECT_EQ(engine::parseSingle(formatNumber(f, "R")), f) << f;
    // Default text can lose digits, so texts are compared rather than values: 12345678 prints as
    // 1.234568E+07, reads back as 12345680 and prints the same again.
    EXPECT_EQ(formatNumber(engine::parseSingle(formatNumber(f))), formatNumber(f));
  }
  const double doubles[] = {0.1, 1.0 / 3.0, 1e300, -4.9e-324, 123456789.123456789};
  for (double d : doubles) EXPECT_EQ(engine::parseDouble(formatNumber(d, "R")), d) << d;
}
