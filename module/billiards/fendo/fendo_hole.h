#pragma once
// A pocket: its centre is the object's world position.

#include <cstdint>

#include "engine/core/component.h"

namespace ovk::fendo {

class FendoHole : public engine::Behaviour {
 public:
  std::int32_t Identifier = 0;
  double Radius = 0.0;

  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::fendo
