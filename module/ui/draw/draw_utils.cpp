/*
 * Computes brush discs as pixel offsets from a centre and caches them by width.
 */
#include "module/ui/draw/draw_utils.h"

#include <cmath>

const std::vector<DrawUtils::pixel>& DrawUtils::circle_range(int width) {
  auto it = circle_pixels.find(width);
  if (it != circle_pixels.end()) return it->second;
  std::vector<pixel> disc;
  const pixel centre{0, 0};
  // A width of 2 tries -2 to 1 on both axes and keeps the nine offsets from -1 to 1.
  for (int i = -width; i < width; ++i)
    for (int j = -width; j < width; ++j)
      if (distance(centre, i, j) < float(width)) disc.push_back({i, j});
  // Later insertions into a std::map leave this reference valid.
  return circle_pixels.emplace(width, std::move(disc)).first->second;
}

float DrawUtils::distance(const pixel& center, int x, int y) const {
  const float dx = float(x) - float(center.x);
  const float dy = float(y) - float(center.y);
  return std::sqrt(dx * dx + dy * dy);
}

// Gives an empty list for any input.
std::vector<DrawUtils::pixel> DrawUtils::rect_range(const engine::Vector2&, const engine::Vector2&, int) const {
  return {};
}
