/*
 * Flips the object by negating the x scale saved at creation.
 */
#include "module/ui/ky_lr_scale.h"

#include "engine/core/transform.h"

void ky_lrScale::Awake() {
  // Saved before the base Awake, which may flip the scale at once.
  defScaleX = transform()->localScale().x;
  ky_leftToRight::Awake();
}

void ky_lrScale::onChangeLR(bool lr) {
  engine::Vector3 scale = transform()->localScale();
  scale.x = lr ? defScaleX : -defScaleX;
  transform()->setLocalScale(scale);
}
