#pragma once
// Ball defaults tuned in the editor; no native code reads them.

#include "engine/content/game_object_template.h"
#include "engine/core/ref.h"

namespace ovk::builders {

struct BilliardData {
  float BallMass = 0.1555f;
  float BallRadius = 0.028575f;
  double BallScaleFactor = 1.0;
  engine::Ref<engine::GameObjectTemplate> SpherePrefab;
};

}  // namespace ovk::builders
