#pragma once
// The three buffers of a billiards scene as the solver reads and writes them. Event indexes
// are positions in these buffers.

#include <span>

#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"

namespace ovk::solvers {

struct PhysicsSceneView {
  std::span<objects::Ball> Balls;
  std::span<const objects::Hole> Holes;
  std::span<const objects::Cushion> Cushions;  // one entry per straight segment
};

}  // namespace ovk::solvers
