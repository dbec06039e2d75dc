#pragma once
// A colour gradient over t in [0, 1]: colour keys and alpha keys, each list sorted by time,
// blended between neighbouring keys or holding each key's value up to its time.

#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
 public:
  // Opaque white at both ends.
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // At most 8 keys of each kind, else ArgumentException (parameter "colorKeys" or
  // "alphaKeys"); the keys are kept sorted by time, equal times in their given order.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  GradientMode mode() const { return mode_; }
  void setMode(GradientMode mode) { mode_ = mode; }

  // The colour at t, clamped to [0, 1] (NaN reads as 0). Before the first key and after the
  // last a key's own value holds; without keys white and opaque. Blend interpolates
  // linearly between the keys around t; Fixed takes the first key at or after t.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
