/*
 * Evaluates Bezier and Catmull-Rom curves at one parameter, without clamping it or keeping state.
 * The Bezier forms for two, three and four points are written out, while the list form takes any
 * larger or smaller number, except none, by repeating the two-point one.
 */
#include "module/ui/tween/ky_splines.h"

#include "engine/core/exception.h"

namespace kyFramework {

using engine::Vector3;

Vector3 ky_bezier::BezierCurve(const Vector3& p0, const Vector3& p1, float t) { return p1 * t + p0 * (1.0f - t); }

Vector3 ky_bezier::BezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

Vector3 ky_bezier::BezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

Vector3 ky_bezier::BezierCurve(const std::vector<Vector3>* pointList, float t) {
  if (!pointList) return Vector3(0.0f, 0.0f, 0.0f);
  if (pointList->empty()) throw engine::IndexOutOfRangeException("Index was out of range.");
  std::vector<Vector3> level = *pointList;
  while (level.size() > 1) {
    std::vector<Vector3> next;
    next.reserve(level.size() - 1);
    // Each pass blends neighbours and leaves one point fewer: four become three, two, then one. A
    // single point is returned whatever t is.
    for (std::size_t k = 0; k + 1 < level.size(); ++k) next.push_back(BezierCurve(level[k], level[k + 1], t));
    level = std::move(next);
  }
  return level.front();
}

Vector3 ky_catmullrom::CatmullRomPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                       float u) {
  // At u = 0 this is b, and at u = 1 the coefficients of a, b and d cancel and leave c; a and d
  // only shape the path between.
  return b + (0.5f * c - 0.5f * a) * u + (a - 2.5f * b + 2.0f * c - 0.5f * d) * (u * u) +
         (-0.5f * a + 1.5f * b - 1.5f * c + 0.5f * d) * (u * u * u);
}

}  // namespace kyFramework
