#include "engine/math/color32.h"

#include <cmath>

#include "engine/core/exception.h"

namespace engine {

std::uint8_t colorChannelToByte(float channel) {
  if (std::isnan(channel)) return 0;
  // nearbyint rounds half to even in the default rounding mode: 0.5 / 255 steps land on
  // even bytes, as the managed rounding does.
  return std::uint8_t(std::nearbyint(Mathf::Clamp01(channel) * 255.0f));
}

Color32 Color32::FromColor(const Color& c) {
  return {colorChannelToByte(c.r), colorChannelToByte(c.g), colorChannelToByte(c.b), colorChannelToByte(c.a)};
}

Color Color32::toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

std::uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

std::uint8_t& Color32::operator[](int index) {
  switch (index) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      throw IndexOutOfRangeException("Invalid Color32 index!");
  }
}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

namespace {

// a + (b - a) t truncated, then kept to a byte without undefined behaviour.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
  float v = float(a) + float(int(b) - int(a)) * t;
  if (!(v > -1.0f)) v = 0.0f;  // NaN too
  if (v >= 256.0f) v = 255.0f;
  return std::uint8_t(int(v));
}

}  // namespace

Color32 Color32::LerpUnclamped(const Color32& from, const Color32& to, float t) {
  return {lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t), lerpByte(from.a, to.a, t)};
}

std::string Color32::ToString() const {
  return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " + std::to_string(a) +
         ")";
}

}  // namespace engine
