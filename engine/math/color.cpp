/*
 * Channel access, blending and text for the float colour. The const indexer goes through the
 * mutable one, so a single switch holds the channel order and the range check, and Lerp limits t
 * before handing over to LerpUnclamped.
 */
#include "engine/math/color.h"

#include <algorithm>

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

namespace engine {

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float& Color::operator[](int index) {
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
      throw IndexOutOfRangeException("Invalid Color index!");
  }
}

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

// A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 2 gives 1.0.
Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Alpha is left out.
float Color::maxColorComponent() const { return std::max({r, g, b}); }

std::string Color::ToString(std::string_view format) const {
  return "RGBA(" + formatNumber(r, format) + ", " + formatNumber(g, format) + ", " + formatNumber(b, format) + ", " +
         formatNumber(a, format) + ")";
}

}  // namespace engine
