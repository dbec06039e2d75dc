#pragma once
// An axis-aligned rectangle: position (x, y) of its minimum corner, width and height.
// Contains treats the rectangle as half-open: the minimum edges are inside, the maximum
// edges are not.

#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static Rect zero() { return {}; }
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Moving one edge keeps the opposite edge where it is.
  void setXMin(float value);
  void setYMin(float value);
  void setXMax(float value) { width = value - x; }
  void setYMax(float value) { height = value - y; }

  Vector2 position() const { return {x, y}; }
  void setPosition(const Vector2& p) {
    x = p.x;
    y = p.y;
  }
  Vector2 size() const { return {width, height}; }
  void setSize(const Vector2& s) {
    width = s.x;
    height = s.y;
  }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  // Moves the rectangle so that its centre is c; the size stays.
  void setCenter(const Vector2& c) {
    x = c.x - width / 2.0f;
    y = c.y - height / 2.0f;
  }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }

  bool Contains(const Vector2& point) const;
  bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
  // With allowInverse, a rectangle of negative width or height counts as its mirror image.
  bool Contains(const Vector3& point, bool allowInverse) const;
  // True when the interiors intersect; rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const;
  bool Overlaps(const Rect& other, bool allowInverse) const;

  // Exact comparison.
  bool operator==(const Rect& o) const = default;

  // "(x:0.00, y:0.00, width:0.00, height:0.00)" (default format "F2").
  std::string ToString() const { return ToString("F2"); }
  std::string ToString(std::string_view format) const;
};

}  // namespace engine
