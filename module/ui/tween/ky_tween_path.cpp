/*
 * Computes curved paths for Vector3 tweens: Bezier curves with any number of control points, flat
 * or in space, and arcs of a circle. The classes replace GetValue, so scheduling and the attached
 * logic work as for a straight tween and only the mapping from progress to position differs.
 * Bezier tweens copy their ends at construction and sum the weighted points at each call. The
 * circle tween settles centre, radius and angles in Play, with the help of the line and circle
 * equations, and GetValue then reads those results.
 */
#include "module/ui/tween/ky_tween_path.h"

#include <cmath>
#include <limits>

#include "engine/core/exception.h"

namespace kyFramework {

using engine::Vector2;
using engine::Vector3;

namespace Math {

Vector2 CircleEquation::GetPoint(float angle) const { return GetPoint2(angle * 0.017453292f); }
Vector2 CircleEquation::GetPoint2(float radian) const {
  return {Center.x + std::cos(radian) * Radius, Center.y + std::sin(radian) * Radius};
}
float CircleEquation::GetAngle(const Vector2& point) const { return GetRadian(point) * 57.29578f; }
float CircleEquation::GetRadian(const Vector2& point) const {
  // atan2 returns -pi to pi, so GetAngle gives about -180 to 180; ky_tweenDataCircle::Play shifts
  // by a full turn where the direction needs it.
  return std::atan2(point.y - Center.y, point.x - Center.x);
}
float CircleEquation::GetY(float x) const {
  const float d = x - Center.x;
  // Of the two points at this x, the one with the larger y is returned. Around (0, 0) with radius
  // 5, x = 3 gives 4, while x = 6 takes the root of -11 and gives NaN.
  return Center.y + std::sqrt(Radius * Radius - d * d);
}
float CircleEquation::GetX(float y) const {
  const float d = y - Center.y;
  // Likewise returns the point with the larger x, or NaN when y lies outside the circle.
  return Center.x + std::sqrt(Radius * Radius - d * d);
}

LineEquation_Normal::LineEquation_Normal(const Vector2& p1, const Vector2& p2)
    : p0((p1.x + p2.x) / 2.0f, (p1.y + p2.y) / 2.0f) {
  // Builds the perpendicular bisector, so the flags describe that line and not the segment: ends
  // with equal x give a horizontal one. For (0, 0) and (4, 2) the midpoint is (2, 1), the
  // segment's slope 0.5 and m = -2. Equal points count as horizontal.
  if (p1.x == p2.x)
    isHorizontal = true;
  else if (p1.y != p2.y)
    m = -1.0f / ((p2.y - p1.y) / (p2.x - p1.x));
  else
    isVertical = true;
}

float LineEquation_Normal::GetY(float x) const {
  if (isHorizontal) return p0.y;
  // A vertical line has no single y: at its own x the midpoint stands in, elsewhere NaN tells the
  // caller there is no point.
  if (isVertical) return x == p0.x ? p0.y : std::numeric_limits<float>::quiet_NaN();
  return (x - p0.x) * m + p0.y;
}

float LineEquation_Normal::GetX(float y) const {
  if (isVertical) return p0.x;
  if (isHorizontal) return y == p0.y ? p0.x : std::numeric_limits<float>::quiet_NaN();
  return (y - p0.y) / m + p0.x;
}

}  // namespace Math

namespace {

// Multiplies and divides in turn, without factorials: n = 4, k = 2 goes 1, 3, 6. k must not exceed
// n, or the unsigned n - k wraps.
float binomial(std::size_t n, std::size_t k) {
  float c = 1.0f;
  for (std::size_t i = 1; i <= k; ++i) c = c * float(n - k + i) / float(i);
  return c;
}

template <class Curve>
const Curve& curveOf(const std::shared_ptr<Curve>& curve) {
  if (!curve) engine::throwNullReference();
  return *curve;
}

}  // namespace

float bezierCoordinate(float start, const float* controls, std::size_t count, std::size_t stride, float end, float t) {
  // The degree is one more than the number of control points: none gives a straight line. With
  // start 0, one control 10 and end 0, t = 0.5 gives 2 * 0.5 * 0.5 * 10 = 5. Exponents are whole
  // numbers, so progress outside 0 to 1 extends the curve instead of giving NaN.
  const std::size_t p = count + 1;
  const float u = 1.0f - t;
  float value = std::pow(u, float(p)) * start + std::pow(t, float(p)) * end;
  for (std::size_t i = 1; i <= count; ++i)
    value += binomial(p, i) * std::pow(t, float(i)) * std::pow(u, float(p - i)) * controls[(i - 1) * stride];
  return value;
}

float ky_tweenDataBezier2::BezierCurve2::GetXByT(float t) const {
  // An empty list has no element 0 to point at; null is fine then, as the loop does not run. The
  // stride of 2 floats steps from one point's x to the next.
  return bezierCoordinate(PointStart.x, PointList.empty() ? nullptr : &PointList[0].x, PointList.size(), 2, PointEnd.x,
                          t);
}
float ky_tweenDataBezier2::BezierCurve2::GetYByT(float t) const {
  return bezierCoordinate(PointStart.y, PointList.empty() ? nullptr : &PointList[0].y, PointList.size(), 2, PointEnd.y,
                          t);
}

ky_tweenDataBezier2::ky_tweenDataBezier2(const Vector3& fromData, const Vector3& toData)
    : ky_tweenDataVector3(fromData, toData), Bezier(std::make_shared<BezierCurve2>()) {
  Bezier->PointStart = Vector2(fromData.x, fromData.y);
  Bezier->PointEnd = Vector2(toData.x, toData.y);
}

void ky_tweenDataBezier2::AddCtrlPoint(const Vector2& point) {
  // Called just for its null check; the const reference it returns could not be used to append.
  curveOf(Bezier);
  Bezier->PointList.push_back(point);
}

Vector3 ky_tweenDataBezier2::GetValue(float v) const {
  const BezierCurve2& curve = curveOf(Bezier);
  return {curve.GetXByT(v), curve.GetYByT(v), 0.0f};
}

float ky_tweenDataBezier3::BezierCurve3::GetXByT(float t) const {
  return bezierCoordinate(PointStart.x, PointList.empty() ? nullptr : &PointList[0].x, PointList.size(), 3, PointEnd.x,
                          t);
}
float ky_tweenDataBezier3::BezierCurve3::GetYByT(float t) const {
  return bezierCoordinate(PointStart.y, PointList.empty() ? nullptr : &PointList[0].y, PointList.size(), 3, PointEnd.y,
                          t);
}
float ky_tweenDataBezier3::BezierCurve3::GetZByT(float t) const {
  return bezierCoordinate(PointStart.z, PointList.empty() ? nullptr : &PointList[0].z, PointList.size(), 3, PointEnd.z,
                          t);
}

ky_tweenDataBezier3::ky_tweenDataBezier3(const Vector3& fromData, const Vector3& toData)
    : ky_tweenDataVector3(fromData, toData), Bezier(std::make_shared<BezierCurve3>()) {
  Bezier->PointStart = fromData;
  Bezier->PointEnd = toData;
}

void ky_tweenDataBezier3::AddCtrlPoint(const Vector3& point) {
  curveOf(Bezier);
  Bezier->PointList.push_back(point);
}

Vector3 ky_tweenDataBezier3::GetValue(float v) const { return curveOf(Bezier).GetPointByT(v); }

void ky_tweenDataCircle::Play() {
  // A circle through both ends has its centre on their bisector, so Center is moved onto that
  // line, either along y (a) or along x (b).
  const Math::LineEquation_Normal bisector(Vector2(fromData.x, fromData.y), Vector2(toData.x, toData.y));
  const Vector2 a(Center.x, bisector.GetY(Center.x));
  const Vector2 b(bisector.GetX(Center.y), Center.y);
  const bool hasA = !std::isnan(a.x) && !std::isnan(a.y);
  const bool hasB = !std::isnan(b.x) && !std::isnan(b.y);
  if (hasA && !hasB) {
    real_center = Vector3(a.x, a.y, 0.0f);
  } else if (hasA && hasB) {
    // The shorter move wins, and a tie takes b. For ends (0, 0) and (4, 2) with Center (3, 1), a
    // is (3, -1) and b is (2, 1); 4 < 1 fails, so b is used.
    const float da = a.y - Center.y;
    const float db = b.x - Center.x;
    real_center = da * da < db * db ? Vector3(a.x, a.y, 0.0f) : Vector3(b.x, b.y, 0.0f);
  } else if (hasB) {
    real_center = Vector3(b.x, b.y, 0.0f);
  } else {
    // Ordinary finite points give at least one candidate; NaN input ends up here.
    real_center = Center;
  }
  radius = (fromData - real_center).magnitude();
  circle.Center = real_center;
  circle.Radius = radius;
  angle_from = circle.GetAngle(Vector2(fromData.x, fromData.y));
  angle_to = circle.GetAngle(Vector2(toData.x, toData.y));
  // Clockwise means a falling angle. Counterclockwise from 170 to -170 turns the end into 190, a
  // sweep of 20 and not -340. Equal angles give no movement, not a full turn.
  if (IsClockwise) {
    if (angle_from < angle_to) angle_to -= 360.0f;
  } else if (angle_from > angle_to) {
    angle_to += 360.0f;
  }
  // Comes last, since the base Play may register the tweener at once and its steps read the values
  // set above.
  ky_tweenDataVector3::Play();
}

void ky_tweenDataCircle::Play_Clockwise() {
  // The flag persists, so a later Play or MoveTo keeps this direction.
  IsClockwise = true;
  Play();
}

void ky_tweenDataCircle::Play_Counterclockwise() {
  IsClockwise = false;
  Play();
}

Vector3 ky_tweenDataCircle::GetValue(float v) const {
  // The angle changes evenly with progress: from 170 to 190, 0.5 gives 180, the point straight
  // left of the centre.
  const float angle = angle_from + (angle_to - angle_from) * v;
  return {circle.Center.x + circle.Radius * std::cos(angle * 0.017453292f),
          circle.Center.y + circle.Radius * std::sin(angle * 0.017453292f), 0.0f};
}

}  // namespace kyFramework
