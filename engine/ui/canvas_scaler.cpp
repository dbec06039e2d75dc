/*
 * Turns a screen size and density into the scale factor that Canvas applies while fitting a root
 * canvas; nothing is stored here.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

float unitsPerInch(CanvasScaler::Unit unit) {
  switch (unit) {
    case CanvasScaler::Unit::Centimeters:
      return 2.54f;
    case CanvasScaler::Unit::Millimeters:
      return 25.4f;
    case CanvasScaler::Unit::Inches:
      return 1.0f;
    case CanvasScaler::Unit::Points:
      return 72.0f;
    case CanvasScaler::Unit::Picas:
      return 6.0f;
  }
  return 72.0f;
}

}  // namespace

float CanvasScaler::scaleFactorFor(const Vector2& screenSize, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      // A zero, negative or NaN reference side cannot be divided by, so the factor is 1.
      if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
      float byWidth = screenSize.x / referenceResolution.x;
      float byHeight = screenSize.y / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
          // The smaller ratio keeps the whole reference area visible. A 1600 by 900 screen against
          // 800 by 600 has ratios 2 and 1.5: Expand takes 1.5, Shrink takes 2 and leaves a height
          // of 450 units.
          return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
          return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: {
          float match = Mathf::Clamp01(matchWidthOrHeight);
          // Matching one side exactly gives that side's ratio without a round trip
          // through logarithms, so a canvas 750 units wide is exactly that wide.
          if (match == 0.0f) return byWidth;
          if (match == 1.0f) return byHeight;
          // Logarithms make doubling and halving cancel: ratios 2 and 0.5 at match 0.5 give 1,
          // where a plain average would give 1.25.
          float logWidth = std::log2(byWidth);
          float logHeight = std::log2(byHeight);
          return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
        }
      }
      return byWidth;
    }
    case ScaleMode::ConstantPhysicalSize: {
      float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
      // Pixels per unit: 96 dpi in points is 96 / 72, about 1.33.
      return screenDpi / unitsPerInch(physicalUnit);
    }
  }
  return 1.0f;
}

}  // namespace engine
