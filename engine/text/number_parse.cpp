#include "engine/text/number_parse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/exception.h"
#include "engine/text/white_space.h"

namespace engine {

namespace {

// The significant digits of a parsed number: value = 0.d1 d2 ... * 10^scale. Leading zeros
// are never stored and trailing zeros are cut; at most kMaxDigits digits are kept (later
// ones still move the scale).
struct NumberBuffer {
  static constexpr int kMaxDigits = 50;
  std::string digits;
  int scale = 0;
  bool negative = false;
};

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // the invariant culture's "¤"

const char* const kFormatMessage = "Input string was not in a correct format.";

bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Reads the number grammar from the start of `text`; `end` receives where it stopped.
bool parseNumberPrefix(std::string_view text, NumberStyles styles, NumberBuffer& number, std::size_t& end) {
  enum : unsigned { Sign = 1, Parens = 2, Digits = 4, NonZero = 8, Decimal = 16, Currency = 32 };
  unsigned state = 0;
  std::size_t p = 0;
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  // The currency symbol, once, before or after the number; p ends on its last byte.
  auto takeCurrency = [&] {
    if (!hasStyle(styles, NumberStyles::AllowCurrencySymbol) || (state & Currency) || p >= text.size() ||
        !text.substr(p).starts_with(kCurrencySymbol))
      return false;
    state |= Currency;
    p += kCurrencySymbol.size() - 1;
    return true;
  };
  bool hex = hasStyle(styles, NumberStyles::AllowHexSpecifier);

  // Leading white space, sign, parenthesis and currency symbol. White space after a sign is
  // not skipped ("- 5" is no number) unless a currency symbol came in between.
  while (true) {
    char ch = at(p);
    bool skipWhite =
        isWhite(ch) && hasStyle(styles, NumberStyles::AllowLeadingWhite) && (!(state & Sign) || (state & Currency));
    if (!skipWhite) {
      if (hasStyle(styles, NumberStyles::AllowLeadingSign) && !(state & Sign) && (ch == '+' || ch == '-')) {
        state |= Sign;
        if (ch == '-') number.negative = true;
      } else if (ch == '(' && hasStyle(styles, NumberStyles::AllowParentheses) && !(state & Sign)) {
        state |= Sign | Parens;
        number.negative = true;
      } else if (!takeCurrency()) {
        break;
      }
    }
    ++p;
  }

  // Digits, group separators and the decimal point.
  std::size_t significantEnd = 0;
  while (true) {
    char ch = at(p);
    if (hex ? isHexDigit(ch) : isDigit(ch)) {
      state |= Digits;
      if (ch != '0' || (state & NonZero)) {
        if (int(number.digits.size()) < NumberBuffer::kMaxDigits) {
          number.digits.push_back(ch);
          if (ch != '0') significantEnd = number.digits.size();
        }
        if (!(state & Decimal)) ++number.scale;
        state |= NonZero;
      } else if (state & Decimal) {
        --number.scale;
      }
    } else if (hasStyle(styles, NumberStyles::AllowDecimalPoint) && !(state & Decimal) && ch == '.') {
      state |= Decimal;
    } else if (hasStyle(styles, NumberStyles::AllowThousands) && (state & Digits) && !(state & Decimal) && ch == ',') {
      // A group separator anywhere after the first digit and before the point.
    } else {
      break;
    }
    ++p;
  }
  number.digits.resize(significantEnd);

  end = p;
  if (!(state & Digits)) return false;

  // The exponent; an "e" without digits after it is not part of the number.
  char ch = at(p);
  if ((ch == 'e' || ch == 'E') && hasStyle(styles, NumberStyles::AllowExponent)) {
    std::size_t q = p + 1;
    bool negativeExponent = false;
    if (at(q) == '+') {
      ++q;
    } else if (at(q) == '-') {
      ++q;
      negativeExponent = true;
    }
    if (isDigit(at(q))) {
      int exponent = 0;
      while (isDigit(at(q))) {
        // Past 1000 the exact value no longer matters: the number over- or underflows.
        if (exponent <= 1000) exponent = exponent * 10 + (at(q) - '0');
        ++q;
      }
      if (exponent > 1000) exponent = 9999;
      number.scale += negativeExponent ? -exponent : exponent;
      p = q;
    }
  }

  // Trailing white space, sign, closing parenthesis and currency symbol.
  while (true) {
    ch = at(p);
    if (!isWhite(ch) || !hasStyle(styles, NumberStyles::AllowTrailingWhite)) {
      if (hasStyle(styles, NumberStyles::AllowTrailingSign) && !(state & Sign) && (ch == '+' || ch == '-')) {
        state |= Sign;
        if (ch == '-') number.negative = true;
      } else if (ch == ')' && (state & Parens)) {
        state &= ~unsigned(Parens);
      } else if (!takeCurrency()) {
        break;
      }
    }
    ++p;
  }
  end = p;
  if (state & Parens) return false;
  if (!(state & NonZero)) {
    // Zero: "-0" is plain zero, while "-0.0" keeps its sign (a negative zero double).
    number.scale = 0;
    if (!(state & Decimal)) number.negative = false;
  }
  return true;
}

// The whole text is a number (trailing NUL characters aside).
bool parseNumber(std::string_view text, NumberStyles styles, NumberBuffer& number) {
  std::size_t end = 0;
  if (!parseNumberPrefix(text, styles, number, end)) return false;
  for (std::size_t i = end; i < text.size(); ++i)
    if (text[i] != '\0') return false;
  return true;
}

// The integer value of the buffer if it lies within [-negativeLimit, positiveLimit].
bool decimalToInteger(const NumberBuffer& n, int maxDigits, std::uint64_t positiveLimit, std::uint64_t negativeLimit,
                      std::uint64_t& magnitude) {
  int digitCount = int(n.digits.size());
  if (n.scale > maxDigits || n.scale < digitCount) return false;  // too long, or a fraction
  std::uint64_t value = 0;
  for (int i = 0; i < n.scale; ++i) value = value * 10 + (i < digitCount ? n.digits[i] - '0' : 0);
  if (value > (n.negative ? negativeLimit : positiveLimit)) return false;
  magnitude = value;
  return true;
}

// Hexadecimal digits as an unsigned value of `bits` bits.
bool hexToInteger(const NumberBuffer& n, int bits, std::uint64_t& value) {
  int digitCount = int(n.digits.size());
  if (n.scale > bits / 4 || n.scale < digitCount) return false;
  std::uint64_t v = 0;
  for (int i = 0; i < n.scale; ++i) {
    char c = i < digitCount ? n.digits[i] : '0';
    int d = isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
    v = v * 16 + std::uint64_t(d);
  }
  value = v;
  return true;
}

void validateIntegerStyle(NumberStyles styles) {
  if (unsigned(styles) & ~unsigned(NumberStyles::Any | NumberStyles::AllowHexSpecifier))
    throw ArgumentException("An undefined NumberStyles value is being used.");
  if (hasStyle(styles, NumberStyles::AllowHexSpecifier) && (unsigned(styles) & ~unsigned(NumberStyles::HexNumber)))
    throw ArgumentException(
        "With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits "
        "that can be combined into the enum value must be a subset of those in HexNumber.");
}

void validateFloatStyle(NumberStyles styles) {
  if (unsigned(styles) & ~unsigned(NumberStyles::Any | NumberStyles::AllowHexSpecifier))
    throw ArgumentException("An undefined NumberStyles value is being used.");
  if (hasStyle(styles, NumberStyles::AllowHexSpecifier))
    throw ArgumentException("The number style AllowHexSpecifier is not supported on floating point data types.");
}

enum class Outcome { Ok, Format, Overflow };

template <typename Int>
Outcome toInteger(std::string_view text, NumberStyles styles, Int& result) {
  validateIntegerStyle(styles);
  result = 0;
  NumberBuffer number;
  if (!parseNumber(text, styles, number)) return Outcome::Format;
  constexpr int bits = int(sizeof(Int) * 8);
  std::uint64_t magnitude = 0;
  if (hasStyle(styles, NumberStyles::AllowHexSpecifier)) {
    if (!hexToInteger(number, bits, magnitude)) return Outcome::Overflow;
    result = Int(std::make_unsigned_t<Int>(magnitude));  // two's complement, as written
    return Outcome::Ok;
  }
  constexpr std::uint64_t maxValue = std::uint64_t(1) << (bits - 1);
  if (!decimalToInteger(number, bits == 32 ? 10 : 19, maxValue - 1, maxValue, magnitude)) return Outcome::Overflow;
  result = number.negative ? Int(std::make_unsigned_t<Int>(0 - magnitude)) : Int(magnitude);
  return Outcome::Ok;
}

// The buffer as the nearest double; false when it lies beyond the double range.
bool toDouble(const NumberBuffer& n, double& result) {
  double value = 0.0;
  if (!n.digits.empty()) {
    if (n.scale > 400) return false;
    if (n.scale >= -400) {
      std::string text = "0." + n.digits + "e" + std::to_string(n.scale);
      auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
      if (parsed.ec == std::errc::result_out_of_range) {
        if (n.scale > 0) return false;
        value = 0.0;
      }
      if (std::isinf(value)) return false;
    }
  }
  result = n.negative ? -value : value;
  return true;
}

// The symbol texts are accepted as the whole text, white space around them trimmed.
bool parseSymbol(std::string_view text, double& result) {
  std::string_view t = trimWhiteSpace(text);
  if (t == "Infinity") {
    result = HUGE_VAL;
  } else if (t == "-Infinity") {
    result = -HUGE_VAL;
  } else if (t == "NaN") {
    result = std::nan("");
  } else {
    return false;
  }
  return true;
}

Outcome toDoubleValue(std::string_view text, NumberStyles styles, double& result) {
  validateFloatStyle(styles);
  result = 0.0;
  NumberBuffer number;
  if (!parseNumber(text, styles, number)) return parseSymbol(text, result) ? Outcome::Ok : Outcome::Format;
  return toDouble(number, result) ? Outcome::Ok : Outcome::Overflow;
}

Outcome toSingleValue(std::string_view text, NumberStyles styles, float& result) {
  double d = 0.0;
  result = 0.0f;
  Outcome outcome = toDoubleValue(text, styles, d);
  if (outcome != Outcome::Ok) return outcome;
  float f = float(d);
  if (std::isinf(f) && !std::isinf(d)) return Outcome::Overflow;
  result = f;
  return Outcome::Ok;
}

template <typename T>
T orThrow(Outcome outcome, T value, const char* typeName) {
  if (outcome == Outcome::Format) throw FormatException(kFormatMessage);
  if (outcome == Outcome::Overflow)
    throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
  return value;
}

}  // namespace

std::int32_t parseInt32(std::string_view text, NumberStyles styles) {
  std::int32_t v;
  Outcome o = toInteger(text, styles, v);
  return orThrow(o, v, "an Int32");
}

std::int64_t parseInt64(std::string_view text, NumberStyles styles) {
  std::int64_t v;
  Outcome o = toInteger(text, styles, v);
  return orThrow(o, v, "an Int64");
}

float parseSingle(std::string_view text, NumberStyles styles) {
  float v;
  Outcome o = toSingleValue(text, styles, v);
  return orThrow(o, v, "a Single");
}

double parseDouble(std::string_view text, NumberStyles styles) {
  double v;
  Outcome o = toDoubleValue(text, styles, v);
  return orThrow(o, v, "a Double");
}

bool tryParseInt32(std::string_view text, std::int32_t& result) {
  return tryParseInt32(text, NumberStyles::Integer, result);
}
bool tryParseInt32(std::string_view text, NumberStyles styles, std::int32_t& result) {
  return toInteger(text, styles, result) == Outcome::Ok;
}
bool tryParseInt64(std::string_view text, std::int64_t& result) {
  return tryParseInt64(text, NumberStyles::Integer, result);
}
bool tryParseInt64(std::string_view text, NumberStyles styles, std::int64_t& result) {
  return toInteger(text, styles, result) == Outcome::Ok;
}
bool tryParseSingle(std::string_view text, float& result) {
  return tryParseSingle(text, NumberStyles::Float | NumberStyles::AllowThousands, result);
}
bool tryParseSingle(std::string_view text, NumberStyles styles, float& result) {
  return toSingleValue(text, styles, result) == Outcome::Ok;
}
bool tryParseDouble(std::string_view text, double& result) {
  return tryParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands, result);
}
bool tryParseDouble(std::string_view text, NumberStyles styles, double& result) {
  return toDoubleValue(text, styles, result) == Outcome::Ok;
}

}  // namespace engine
