#pragma once
// Fits its rectangle inside the screen's safe area once, when created, and then removes
// itself. The insets are in canvas units (750 per screen width). The host may give the
// upper inset itself, as a fraction of the screen height, under "bscreen_height" in the
// game-init data.

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

class ky_safearea : public engine::Behaviour {
 public:
  // The own rectangle, looked up on first use.
  engine::RectTransform* RT();

  // Offsets from the parent's edges: lower left (left, lower), upper right (-right, -upper).
  void SetRect(float left, float right, float upper, float lower);

  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> rt;
};
