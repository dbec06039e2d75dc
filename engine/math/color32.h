#pragma once
// A colour as four bytes (r, g, b, a), the form vertex colours and pixels take.

#include <cstdint>
#include <string>

#include "engine/math/color.h"

namespace engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

  // Each channel clamped to [0, 1], times 255, rounded half to even; NaN gives 0.
  static Color32 FromColor(const Color& c);
  // Each channel divided by 255.
  Color toColor() const;
  // Channel 0 to 3 (r, g, b, a); anything else throws IndexOutOfRangeException.
  std::uint8_t operator[](int index) const;
  std::uint8_t& operator[](int index);

  // Per channel a + (b - a) t in float, truncated towards zero; Lerp clamps t to [0, 1].
  static Color32 Lerp(const Color32& a, const Color32& b, float t);
  static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

  bool operator==(const Color32& o) const = default;

  // "RGBA(r, g, b, a)" with the byte values.
  std::string ToString() const;
};

// The float to byte rule of Color32::FromColor for one channel.
std::uint8_t colorChannelToByte(float channel);

}  // namespace engine
