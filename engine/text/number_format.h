#pragma once
// The project-wide number texts: what the managed runtime writes for a number's ToString
// under the invariant (en-US) culture, digit for digit.
//
// Floats carry 7 significant digits and doubles 15: the value is first taken to 17
// significant digits, then rounded half away from zero to that precision. The default
// format "G" writes the shortest of those digits, in exponent form ("1.234568E+07",
// "1E-05") when the decimal exponent is at least the precision or below -4, else plainly
// ("0.0001", "1234567"). Not-a-number is "NaN", the infinities "Infinity" and "-Infinity";
// a value that is or rounds to zero never carries a minus sign.
//
// Standard formats: a letter and an optional precision of up to two digits.
//   G[n] general          F[n] fixed point (n decimals, default 2)
//   N[n] fixed with "," thousands groups   E[n] exponent form ("1.234568E+007", default 6)
//   R    round trip (7 digits, or 9 when 7 do not parse back; 15 or 17 for doubles)
//   D[n] integers only: at least n digits   X[n] integers only: hexadecimal, two's complement
// The letter's case sets the case of "E" and of hexadecimal digits. An unknown letter
// throws FormatException; the currency and percent formats and custom pictures ("0.00")
// throw NotSupportedException.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

std::string formatNumber(float value);
std::string formatNumber(double value);
std::string formatNumber(float value, std::string_view format);
std::string formatNumber(double value, std::string_view format);

namespace number_format_detail {
std::string formatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format);
}  // namespace number_format_detail

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
         !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>) std::string
    formatNumber(T value, std::string_view format = {}) {
  using Unsigned = std::make_unsigned_t<T>;
  bool negative = value < 0;
  // The magnitude of the most negative value still fits the unsigned type.
  std::uint64_t magnitude = negative ? std::uint64_t(Unsigned(0) - Unsigned(value)) : std::uint64_t(value);
  return number_format_detail::formatInteger(magnitude, negative, int(sizeof(T) * 8), format);
}

}  // namespace engine
