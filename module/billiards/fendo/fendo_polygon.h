#pragma once
// An outline of part of the table in the x-z plane (the playing area, say), for the game
// rules' ball-in-area questions.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "module/billiards/managed_array.h"

namespace ovk::fendo {

class FendoPolygon : public engine::Behaviour {
 public:
  std::int32_t Identifier = 0;
  Array<engine::Vector3> Points;
  bool DrawMesh = false;  // whether an editor draws the area

  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::fendo
