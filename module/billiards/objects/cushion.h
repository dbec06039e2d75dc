#pragma once

#include <cstdint>

#include "engine/math/double3.h"
#include "module/billiards/objects/identifiable.h"

namespace ovk::objects {

// One straight segment of a cushion nose. All segments of one cushion polyline share its
// identifier.
struct Cushion {
  std::int32_t Identifier = 0;
  float Height = 0.0f;  // of the contact line above the segment's points
  engine::double3 P0;
  engine::double3 P1;
  engine::double3 Dir;     // P1 - P0 normalized safely
  engine::double3 Normal;  // Dir x up, that is (-Dir.z, 0, Dir.x)
  double Distance = 0.0;   // |P1 - P0|

  Cushion() = default;
  Cushion(int id, const engine::double3& p0, const engine::double3& p1, float height);

  // P0 for 0 and P1 for 1; any other index is an out-of-range argument named by its value.
  const engine::double3& operator[](int i) const;

  bool Equals(const Cushion& other) const { return Identifier == other.Identifier; }
  int CompareTo(const Cushion& other) const { return compareIdentifiers(Identifier, other.Identifier); }
  int GetHashCode() const { return Identifier; }
  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::objects
