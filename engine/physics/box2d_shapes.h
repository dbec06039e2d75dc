#pragma once
// What the library can make a polygon of: some three of the points, after the points closer
// than it welds are merged, span an area. Of less, its polygon is a stand-in box.

#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

inline bool box2dPolygonSpansArea(const std::vector<b2Vec2>& v) {
  const float weld = 0.5f * b2_linearSlop;
  auto apart = [&](const b2Vec2& a, const b2Vec2& b) { return b2DistanceSquared(a, b) > weld * weld; };
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j) {
      if (!apart(v[i], v[j])) continue;
      for (std::size_t k = j + 1; k < v.size(); ++k)
        if (std::fabs(b2Cross(v[j] - v[i], v[k] - v[i])) > b2_linearSlop * b2_linearSlop && apart(v[i], v[k]) &&
            apart(v[j], v[k]))
          return true;
    }
  return false;
}

}  // namespace engine
