#pragma once
// Number parsing under the invariant (en-US) culture, as the managed runtime's Parse and
// TryParse do: the same grammar, the same defaults per type, and the same failures.
//
// Grammar, as the styles allow: white space (space, tab, CR, LF, VT, FF) before and after;
// a sign "+" or "-" before (or after, with AllowTrailingSign), or parentheses for negative;
// the currency symbol "¤"; digits with "," group separators after the first digit and before
// the point; one decimal point "."; an exponent "e" or "E" with an optional sign; trailing
// NUL characters. A number needs at least one digit ("." alone fails).
//
// Defaults: Int32 and Int64 take NumberStyles::Integer (white space and a leading sign);
// Single and Double take Float | AllowThousands, so "1,024.5" reads 1024.5. For Single and
// Double the trimmed texts "Infinity", "-Infinity" and "NaN" are accepted as well.
//
// Failures: a text outside the grammar throws FormatException; a value outside the type's
// range throws OverflowException (Single and Double too: "1e400" does not become infinity;
// a value too small underflows to zero). An integer with a non-zero fraction ("1.5" read
// with a style that allows the point) is out of range. The Try forms return false and set
// the result to 0 instead of throwing. An undefined style throws ArgumentException.
//
// Digits are read exactly and rounded once to the nearest double; a Single is that double
// rounded to float, as the runtime does it.

#include <cstdint>
#include <string_view>

namespace engine {

enum class NumberStyles : unsigned {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Currency = 383,
  Any = 511,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) { return NumberStyles(unsigned(a) | unsigned(b)); }
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) { return NumberStyles(unsigned(a) & unsigned(b)); }
constexpr bool hasStyle(NumberStyles styles, NumberStyles flag) { return (unsigned(styles) & unsigned(flag)) != 0; }

std::int32_t parseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
std::int64_t parseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
float parseSingle(std::string_view text, NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
double parseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

bool tryParseInt32(std::string_view text, std::int32_t& result);
bool tryParseInt32(std::string_view text, NumberStyles styles, std::int32_t& result);
bool tryParseInt64(std::string_view text, std::int64_t& result);
bool tryParseInt64(std::string_view text, NumberStyles styles, std::int64_t& result);
bool tryParseSingle(std::string_view text, float& result);
bool tryParseSingle(std::string_view text, NumberStyles styles, float& result);
bool tryParseDouble(std::string_view text, double& result);
bool tryParseDouble(std::string_view text, NumberStyles styles, double& result);

}  // namespace engine
