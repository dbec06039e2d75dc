#pragma once
// A cushion nose as a polyline of points in the table's plane; each straight piece becomes a
// solver segment carrying the polyline's identifier.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "module/billiards/managed_array.h"

namespace ovk::fendo {

class FendoCushion : public engine::Behaviour {
 public:
  std::int32_t Identifier = 0;
  float Height = 0.0f;  // of the contact line above the points
  Array<engine::Vector3> Points;
  float handleRadius = 0.01f;  // size of the point handles when editing

  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::fendo
