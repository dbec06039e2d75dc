#pragma once
// Spline points for motion paths: Bezier curves of two, three and four points and of a
// point list (de Casteljau), and the uniform Catmull-Rom point. Pure functions, single
// precision, each formula evaluated per channel in the order written.

#include <optional>
#include <vector>

#include "engine/math/vector3.h"

namespace kyFramework {

class ky_bezier {
 public:
  // p1 * t + p0 * (1 - t).
  static engine::Vector3 BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, float t);
  // (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2.
  static engine::Vector3 BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                     float t);
  // (1 - t)^3 p0 + 3t(1 - t)^2 p1 + 3t^2(1 - t) p2 + t^3 p3.
  static engine::Vector3 BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                     const engine::Vector3& p3, float t);
  // Neighbouring points blended by the two-point form, level after level, until one point
  // is left. No list: the zero vector; an empty list throws IndexOutOfRangeException.
  static engine::Vector3 BezierCurve(const std::vector<engine::Vector3>* pointList, float t);
};

class ky_catmullrom {
 public:
  // The point between b (u = 0) and c (u = 1):
  // b + (0.5c - 0.5a)u + (a - 2.5b + 2c - 0.5d)u^2 + (-0.5a + 1.5b - 1.5c + 0.5d)u^3.
  static engine::Vector3 CatmullRomPoint(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                         const engine::Vector3& d, float u);
};

}  // namespace kyFramework
