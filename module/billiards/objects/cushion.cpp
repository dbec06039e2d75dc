/*
 * Builds a cushion segment from its end points, working out length and directions once for the
 * impact code to reuse.
 */
#include "module/billiards/objects/cushion.h"

#include <string>

#include "module/billiards/out_of_range.h"

namespace ovk::objects {

Cushion::Cushion(int id, const engine::double3& p0, const engine::double3& p1, float height)
    : Identifier(id), Height(height), P0(p0), P1(p1) {
  const engine::double3 difference = p1 - p0;
  Distance = engine::length(difference);
  Dir = engine::normalizeSafe(difference);
  // Dir (1, 0, 0) gives Normal (0, 0, 1); swapping the end points flips it.
  Normal = engine::cross(Dir, engine::double3{0.0, 1.0, 0.0});
}

const engine::double3& Cushion::operator[](int i) const {
  if (i == 0) return P0;
  if (i == 1) return P1;
  throw argumentOutOfRange(std::to_string(i));
}

}  // namespace ovk::objects
