#pragma once
// The shadow drawn under a ball; the game scripts move it with the ball.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace ovk::fendo {

class FendoBallShadow : public engine::Behaviour {
 public:
  std::int32_t Identifier = 0;
  double ModelScaleFactor = 1.0;

  int GetIdentifier() const { return Identifier; }
  void SetPos(const engine::Vector3& pos);
};

}  // namespace ovk::fendo
