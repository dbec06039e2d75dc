#pragma once
// Sets the scale factor of the root canvas on its object from the screen: a constant factor,
// a factor that fits a reference resolution, or one that keeps physical sizes.

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  // How the reference resolution is fitted when the screen's aspect differs.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  // ConstantPixelSize.
  float scaleFactor = 1.0f;
  // ScaleWithScreenSize.
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height, between them a blend in log space.
  float matchWidthOrHeight = 0.0f;
  // ConstantPhysicalSize.
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;

  // The factor for a screen of this size (pixels) and density.
  float scaleFactorFor(const Vector2& screenSize, float dpi) const;
};

}  // namespace engine
