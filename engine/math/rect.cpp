/*
 * Edits rectangle edges, tests points and other rectangles against them, and formats the result.
 * The allowInverse overloads first reorder swapped edges and then run the plain tests, so both
 * forms share the same edge rules.
 */
#include "engine/math/rect.h"

#include <utility>

#include "engine/text/number_format.h"

namespace engine {

void Rect::setXMin(float value) {
  // The far edge has to be read before x changes, because xMax() is computed from x and width.
  float oldXMax = xMax();
  x = value;
  width = oldXMax - x;
}

void Rect::setYMin(float value) {
  float oldYMax = yMax();
  y = value;
  height = oldYMax - y;
}

bool Rect::Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

namespace {

// The same rectangle with a non-negative width and height.
Rect orderedMinMax(const Rect& r) {
  // x = 5 with width -3 has edges 5 and 2; swapping them gives x = 2 and width 3.
  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

bool Rect::Contains(const Vector3& p, bool allowInverse) const {
  // Without reordering, a negative width or height leaves no point that passes both edge tests.
  if (!allowInverse) return Contains(p);
  return orderedMinMax(*this).Contains(p);
}

bool Rect::Overlaps(const Rect& o) const {
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& o, bool allowInverse) const {
  if (!allowInverse) return Overlaps(o);
  return orderedMinMax(*this).Overlaps(orderedMinMax(o));
}

std::string Rect::ToString(std::string_view format) const {
  return "(x:" + formatNumber(x, format) + ", y:" + formatNumber(y, format) + ", width:" + formatNumber(width, format) +
         ", height:" + formatNumber(height, format) + ")";
}

}  // namespace engine
