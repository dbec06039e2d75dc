#pragma once
// A table as scene components, gathered by the game scripts; every array may be missing.

#include "engine/core/ref.h"
#include "module/billiards/fendo/fendo_ball.h"
#include "module/billiards/fendo/fendo_cue.h"
#include "module/billiards/fendo/fendo_cushion.h"
#include "module/billiards/fendo/fendo_hole.h"
#include "module/billiards/fendo/fendo_polygon.h"
#include "module/billiards/managed_array.h"

namespace ovk {

class BilliardFendoScene {
 public:
  Array<engine::Ref<fendo::FendoBall>> Balls;
  Array<engine::Ref<fendo::FendoHole>> Holes;
  Array<engine::Ref<fendo::FendoCushion>> Cushions;
  Array<engine::Ref<fendo::FendoPolygon>> Polygons;
  Array<engine::Ref<fendo::FendoCue>> Cues;
};

}  // namespace ovk
