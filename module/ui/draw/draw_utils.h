#pragma once
// The brush disc of the shared drawing board and the record of one painted point.

#include <map>
#include <vector>

#include "engine/math/vector2.h"

struct PointData {
  int x = 0;
  int y = 0;

  PointData() = default;
  PointData(int x1, int y1) : x(x1), y(y1) {}
  bool operator==(const PointData&) const = default;
};

class DrawUtils {
 public:
  struct pixel {
    int x = 0;
    int y = 0;
    bool operator==(const pixel&) const = default;
  };

  // Cached discs by width.
  std::map<int, std::vector<pixel>> circle_pixels;

  // Every offset (i, j) with -width <= i, j < width whose distance from (0, 0) is below
  // width, i outer and j inner, ascending; empty for a width of 0 or less.
  const std::vector<pixel>& circle_range(int width);
  // The distance of (x, y) from center, in single precision.
  float distance(const pixel& center, int x, int y) const;
  std::vector<pixel> rect_range(const engine::Vector2& start_pos, const engine::Vector2& end_pos, int width) const;
};
