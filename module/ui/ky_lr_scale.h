#pragma once
// Mirrors its object's x scale: right to left the scale is minus the left-to-right one.

#include "module/ui/ky_left_to_right.h"

class ky_lrScale : public ky_leftToRight {
 public:
  // The left-to-right x scale, taken when the component is created.
  float defScaleX = 1.0f;

  void Awake() override;

 protected:
  void onChangeLR(bool lr) override;
};
