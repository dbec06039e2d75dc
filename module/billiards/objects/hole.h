#pragma once

#include <cstdint>

#include "engine/math/double3.h"
#include "module/billiards/objects/identifiable.h"

namespace ovk::objects {

// A pocket: a ball is captured once its centre comes within the two radii of the centre.
struct Hole {
  std::int32_t Identifier = 0;
  double Radius = 0.0;
  engine::double3 Position;

  Hole() = default;
  Hole(int identifier, double radius, const engine::double3& position)
      : Identifier(identifier), Radius(radius), Position(position) {}

  bool Equals(const Hole& other) const { return Identifier == other.Identifier; }
  int CompareTo(const Hole& other) const { return compareIdentifiers(Identifier, other.Identifier); }
  int GetHashCode() const { return Identifier; }
  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::objects
