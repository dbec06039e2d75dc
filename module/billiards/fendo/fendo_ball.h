#pragma once
// A ball laid out in the scene. Its solver record is made from the object's world position
// and rotation whenever Data is read.

#include <cstdint>

#include "engine/core/component.h"
#include "module/billiards/objects/ball.h"

namespace ovk::fendo {

class FendoBall : public engine::Behaviour {
 public:
  std::int32_t Identifier = 0;
  double Mass = 0.1555;
  double Radius = 0.028575;
  double ModelScaleFactor = 1.0;  // of the ball's model against its radius; display only

  int GetIdentifier() const { return Identifier; }
  // The ball at rest where the object stands (the single-precision position widened).
  objects::Ball Data() const;
};

}  // namespace ovk::fendo
