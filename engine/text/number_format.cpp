#include "engine/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/exception.h"
#include "engine/text/number_parse.h"

namespace engine {

namespace {

constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;

// A parsed standard format: the upper-case letter, whether it was written in lower case,
// and the precision (-1 when none was given).
struct FormatSpec {
  char letter = 'G';
  bool lowerCase = false;
  int precision = -1;
};

[[noreturn]] void throwUnsupported(std::string_view format) {
  throw NotSupportedException("Number format \"" + std::string(format) + "\" is not supported.");
}

FormatSpec parseFormat(std::string_view format) {
  FormatSpec spec;
  if (format.empty()) return spec;
  char c = format[0];
  bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  bool custom = !isLetter;
  int precision = 0;
  for (std::size_t i = 1; i < format.size() && !custom; ++i) {
    char d = format[i];
    if (d < '0' || d > '9') {
      custom = true;
      break;
    }
    precision = precision * 10 + (d - '0');
    if (precision > 99) custom = true;
  }
  if (custom) throwUnsupported(format);
  spec.lowerCase = c >= 'a' && c <= 'z';
  spec.letter = spec.lowerCase ? char(c - 'a' + 'A') : c;
  if (format.size() > 1) spec.precision = precision;
  return spec;
}

[[noreturn]] void throwInvalidFormat(std::string_view format) {
  throw FormatException("The specified format '" + std::string(format) + "' is invalid");
}

// A number as significant decimal digits: value = 0.d1 d2 d3 ... * 10^pointPosition.
// Zero has no digits and point position 1.
struct Decimal {
  bool negative = false;
  std::string digits;
  int pointPosition = 1;

  bool isZero() const { return digits.empty(); }

  void trimTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) setZero();
  }

  void setZero() {
    digits.clear();
    pointPosition = 1;
    negative = false;
  }

  // Keeps `count` significant digits, rounding half away from zero on the digits.
  void roundToDigits(int count) {
    if (count < 0) {
      setZero();
      return;
    }
    if (std::size_t(count) >= digits.size()) return;
    bool up = digits[std::size_t(count)] >= '5';
    digits.resize(std::size_t(count));
    if (up) {
      int i = count - 1;
      while (i >= 0 && digits[std::size_t(i)] == '9') digits[std::size_t(i--)] = '0';
      if (i >= 0) {
        ++digits[std::size_t(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++pointPosition;
      }
    }
    trimTrailingZeros();
  }

  // Keeps `decimals` digits after the decimal point.
  void roundToDecimals(int decimals) { roundToDigits(pointPosition + decimals); }

  // Digit i of the significant digits, '0' past the end.
  char digitAt(int i) const { return i >= 0 && std::size_t(i) < digits.size() ? digits[std::size_t(i)] : '0'; }
};

// The first digits of a finite double: 17 significant digits, correctly rounded, then
// `precision` of them rounded half away from zero (the two steps the managed runtime takes).
Decimal decimalOf(double value, int precision) {
  Decimal d;
  if (value == 0.0) return d;
  d.negative = std::signbit(value);
  char buffer[40];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 16);
  std::string_view text(buffer, std::size_t(result.ptr - buffer));
  std::size_t e = text.find('e');
  d.digits.push_back(text[0]);
  d.digits.append(text.substr(2, e - 2));
  d.pointPosition = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  d.trimTrailingZeros();
  d.roundToDigits(precision);
  return d;
}

Decimal decimalOfInteger(std::uint64_t magnitude, bool negative) {
  Decimal d;
  if (magnitude == 0) return d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.pointPosition = int(d.digits.size());
  d.trimTrailingZeros();
  return d;
}

void appendExponent(std::string& out, int exponent, int minDigits, bool lowerCase) {
  out.push_back(lowerCase ? 'e' : 'E');
  out.push_back(exponent < 0 ? '-' : '+');
  std::string digits = std::to_string(std::abs(exponent));
  if (int(digits.size()) < minDigits) out.append(std::size_t(minDigits) - digits.size(), '0');
  out += digits;
}

// d.ddd...E+xx with exactly `decimals` digits after the point.
std::string writeExponential(const Decimal& d, int decimals, int exponentDigits, bool lowerCase) {
  std::string out;
  if (d.negative) out.push_back('-');
  out.push_back(d.digitAt(0));
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 1; i <= decimals; ++i) out.push_back(d.digitAt(i));
  }
  appendExponent(out, d.isZero() ? 0 : d.pointPosition - 1, exponentDigits, lowerCase);
  return out;
}

// The integer part of d, with "," between groups of three when grouped.
void appendIntegerPart(std::string& out, const Decimal& d, bool grouped) {
  int count = d.pointPosition > 0 ? d.pointPosition : 0;
  if (count == 0) {
    out.push_back('0');
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (grouped && i > 0 && (count - i) % 3 == 0) out.push_back(',');
    out.push_back(d.digitAt(i));
  }
}

void appendFraction(std::string& out, const Decimal& d, int decimals) {
  if (decimals <= 0) return;
  out.push_back('.');
  for (int i = 0; i < decimals; ++i) out.push_back(d.digitAt(d.pointPosition + i));
}

std::string writeFixed(Decimal d, int decimals, bool grouped) {
  d.roundToDecimals(decimals);
  std::string out;
  if (d.negative) out.push_back('-');
  appendIntegerPart(out, d, grouped);
  appendFraction(out, d, decimals);
  return out;
}

// The general format: plain digits, or the exponent form when the exponent is at least the
// precision or below -4. `exponentAllowed` is false for integers without a precision.
std::string writeGeneral(Decimal d, int precision, bool exponentAllowed, bool lowerCase) {
  d.roundToDigits(precision);
  int exponent = d.pointPosition - 1;
  if (exponentAllowed && !d.isZero() && (exponent >= precision || exponent < -4))
    return writeExponential(d, int(d.digits.size()) - 1, 2, lowerCase);
  std::string out;
  if (d.negative) out.push_back('-');
  appendIntegerPart(out, d, false);
  appendFraction(out, d, int(d.digits.size()) - d.pointPosition);
  return out;
}

// The formats that integers and reals write alike: fixed point, grouped and exponent.
std::string writeFixedGroupedOrExponent(Decimal d, const FormatSpec& spec) {
  switch (spec.letter) {
    case 'F':
      return writeFixed(d, spec.precision < 0 ? 2 : spec.precision, false);
    case 'N':
      return writeFixed(d, spec.precision < 0 ? 2 : spec.precision, true);
    default: {
      int decimals = spec.precision < 0 ? 6 : spec.precision;
      d.roundToDigits(decimals + 1);
      return writeExponential(d, decimals, 3, spec.lowerCase);
    }
  }
}

// How many digits the value is taken to before the format rounds it further.
int workingPrecision(const FormatSpec& spec, int defaultPrecision) {
  if (spec.letter == 'R') return defaultPrecision + 2;
  if (spec.precision < defaultPrecision) return defaultPrecision;
  if (spec.letter == 'G') return std::min(defaultPrecision + 2, spec.precision);
  if (spec.letter == 'E') return std::min(defaultPrecision + 2, spec.precision + 1);
  return defaultPrecision;
}

template <typename Real>
std::string formatReal(Real value, std::string_view format, int defaultPrecision) {
  FormatSpec spec = parseFormat(format);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  Decimal d = decimalOf(double(value), workingPrecision(spec, defaultPrecision));
  switch (spec.letter) {
    case 'G':
      if (spec.precision <= 0) return writeGeneral(d, defaultPrecision, true, spec.lowerCase);
      return writeGeneral(d, spec.precision, true, spec.lowerCase);
    case 'F':
    case 'N':
    case 'E':
      return writeFixedGroupedOrExponent(std::move(d), spec);
    case 'R': {
      // The default digits when they read back as the same value, else two more.
      std::string shortText = writeGeneral(d, defaultPrecision, true, spec.lowerCase);
      Real back{};
      bool parsed;
      if constexpr (std::is_same_v<Real, float>)
        parsed = tryParseSingle(shortText, back);
      else
        parsed = tryParseDouble(shortText, back);
      if (parsed && back == value) return shortText;
      return writeGeneral(d, defaultPrecision + 2, true, spec.lowerCase);
    }
    case 'C':
    case 'P':
      throwUnsupported(format);
    default:
      throwInvalidFormat(format);
  }
}

}  // namespace

std::string formatNumber(float value) { return formatReal(value, {}, kFloatPrecision); }
std::string formatNumber(double value) { return formatReal(value, {}, kDoublePrecision); }
std::string formatNumber(float value, std::string_view format) { return formatReal(value, format, kFloatPrecision); }
std::string formatNumber(double value, std::string_view format) { return formatReal(value, format, kDoublePrecision); }

namespace number_format_detail {

std::string formatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format) {
  FormatSpec spec = parseFormat(format);
  Decimal d = decimalOfInteger(magnitude, negative);
  switch (spec.letter) {
    case 'G':
      if (spec.precision <= 0) break;
      return writeGeneral(d, spec.precision, true, spec.lowerCase);
    case 'D':
      break;
    case 'F':
    case 'N':
    case 'E':
      return writeFixedGroupedOrExponent(std::move(d), spec);
    case 'X': {
      // Negative values in two's complement of the type's width.
      std::uint64_t bitsValue = negative ? (~magnitude + 1) : magnitude;
      if (bits < 64) bitsValue &= (std::uint64_t(1) << bits) - 1;
      const char* hex = spec.lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
      std::string out;
      do {
        out.insert(out.begin(), hex[bitsValue & 15]);
        bitsValue >>= 4;
      } while (bitsValue != 0);
      if (int(out.size()) < spec.precision) out.insert(0, std::size_t(spec.precision) - out.size(), '0');
      return out;
    }
    case 'C':
    case 'P':
      throwUnsupported(format);
    default:
      throwInvalidFormat(format);
  }
  // Decimal digits, padded with zeros to the precision.
  std::string digits = std::to_string(magnitude);
  if (int(digits.size()) < spec.precision) digits.insert(0, std::size_t(spec.precision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

}  // namespace number_format_detail

}  // namespace engine
