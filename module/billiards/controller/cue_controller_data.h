#pragma once
// Tuning of the cue controller, which lives in the game scripts; no native code reads it.

#include "engine/core/layer_mask.h"

namespace ovk::controller {

struct CueControllerData {
  engine::LayerMask CollisionLayers;
  float MaxDistance = 0.5f;
  float DrawSpeed = 0.01f;
  float MinDrawDistanceBeforeStrike = 0.05f;
  float OffsetSpeed = 0.01f;
  float CueStrikeChangeThreshold = 0.01f;
};

}  // namespace ovk::controller
