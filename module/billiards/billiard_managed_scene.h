#pragma once
// A table as the solver's records: balls, pockets, cushion segments and area outlines.

#include "module/billiards/billiard_fendo_scene.h"
#include "module/billiards/managed_array.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/objects/polygon.h"

namespace ovk {

class BilliardManagedScene {
 public:
  BilliardManagedScene(Array<objects::Ball> balls, Array<objects::Hole> holes, Array<objects::Cushion> cushions,
                       Array<objects::Polygon> polygons);
  // Converts the components' balls, pockets, cushions and outlines; the cues are left out.
  explicit BilliardManagedScene(const BilliardFendoScene& scene);

  Array<objects::Ball> Balls;
  Array<objects::Hole> Holes;
  Array<objects::Cushion> Cushions;
  Array<objects::Polygon> Polygons;
};

}  // namespace ovk
