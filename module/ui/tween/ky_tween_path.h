#pragma once
// Path tweens: 3-vector tween data that moves along a Bezier curve in the x-y plane
// (ky_tweenDataBezier2), a Bezier curve in space (ky_tweenDataBezier3) or a circular arc
// in the x-y plane (ky_tweenDataCircle). Any 3-vector logic plays them; Play, Stop, MoveTo
// and the factories work as for ky_tweenDataVector3, but the path is the curve's own.

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "module/ui/tween/ky_tween_data.h"

namespace kyFramework {

namespace Math {

class CircleEquation {
 public:
  explicit CircleEquation(float r) : Radius(r) {}
  CircleEquation(const engine::Vector3& c, float r) : Center(c), Radius(r) {}
  engine::Vector3 Center{0.0f, 0.0f, 0.0f};
  float Radius = 1.0f;

  // (Cx + cos * r, Cy + sin * r) for an angle in degrees, or in radians.
  engine::Vector2 GetPoint(float angle) const;
  engine::Vector2 GetPoint2(float radian) const;
  // atan2(py - Cy, px - Cx), in degrees (times 57.29578) or radians.
  float GetAngle(const engine::Vector2& point) const;
  float GetRadian(const engine::Vector2& point) const;
  // The upper half: Cy + sqrt(r^2 - (x - Cx)^2); the right half: Cx + sqrt(r^2 - (y - Cy)^2).
  float GetY(float x) const;
  float GetX(float y) const;
};

// The perpendicular bisector of two points in the plane. Off the line of a horizontal or
// vertical bisector, the other coordinate is NaN.
class LineEquation_Normal {
 public:
  LineEquation_Normal(const engine::Vector2& p1, const engine::Vector2& p2);
  float GetY(float x) const;
  float GetX(float y) const;

 private:
  engine::Vector2 p0;
  float m = 0.0f;
  bool isVertical = false;
  bool isHorizontal = false;
};

}  // namespace Math

// The value of one coordinate of a Bezier curve with start S, control points P1..Pn and
// end E at t: (1 - t)^p S + t^p E + sum C(p, i) t^i (1 - t)^(p - i) Pi, p = n + 1, with
// powers in single precision.
float bezierCoordinate(float start, const float* controls, std::size_t count, std::size_t stride, float end, float t);

class ky_tweenDataBezier2 : public ky_tweenDataVector3 {
 public:
  class BezierCurve2 {
   public:
    engine::Vector2 PointStart{0.0f, 0.0f};
    engine::Vector2 PointEnd{0.0f, 0.0f};
    std::vector<engine::Vector2> PointList;
    float GetXByT(float t) const;
    float GetYByT(float t) const;
    engine::Vector2 GetPointByT(float t) const { return {GetXByT(t), GetYByT(t)}; }
  };

  // The curve runs from (from.x, from.y) to (to.x, to.y); z takes no part.
  ky_tweenDataBezier2(const engine::Vector3& fromData, const engine::Vector3& toData);
  std::shared_ptr<BezierCurve2> Bezier;

  void AddCtrlPoint(const engine::Vector2& point);
  // Shares the given curve; none leaves the tween without a path, and every step fails
  // with a NullReferenceException the tween clock reports.
  void OverlapBezier(std::shared_ptr<BezierCurve2> newCurve) { Bezier = std::move(newCurve); }
  // (x(v), y(v), 0).
  engine::Vector3 GetValue(float v) const override;
  std::string typeName() const override { return "kyFramework.ky_tweenDataBezier2"; }
};

class ky_tweenDataBezier3 : public ky_tweenDataVector3 {
 public:
  class BezierCurve3 {
   public:
    engine::Vector3 PointStart{0.0f, 0.0f, 0.0f};
    engine::Vector3 PointEnd{0.0f, 0.0f, 0.0f};
    std::vector<engine::Vector3> PointList;
    float GetXByT(float t) const;
    float GetYByT(float t) const;
    float GetZByT(float t) const;
    engine::Vector3 GetPointByT(float t) const { return {GetXByT(t), GetYByT(t), GetZByT(t)}; }
  };

  ky_tweenDataBezier3(const engine::Vector3& fromData, const engine::Vector3& toData);
  std::shared_ptr<BezierCurve3> Bezier;

  void AddCtrlPoint(const engine::Vector3& point);
  void OverlapBezier(std::shared_ptr<BezierCurve3> newCurve) { Bezier = std::move(newCurve); }
  engine::Vector3 GetValue(float v) const override;
  std::string typeName() const override { return "kyFramework.ky_tweenDataBezier3"; }
};

class ky_tweenDataCircle : public ky_tweenDataVector3 {
 public:
  ky_tweenDataCircle(const engine::Vector3& fromData, const engine::Vector3& toData)
      : ky_tweenDataVector3(fromData, toData) {}
  // The centre wanted; the arc's centre is the nearest point of the bisector of fromData
  // and toData on the horizontal or vertical line through it.
  engine::Vector3 Center{0.0f, 0.0f, 0.0f};
  bool IsClockwise = true;

  // Derives the centre, radius and sweep from the present values, then plays.
  void Play() override;
  void Play_Clockwise();
  void Play_Counterclockwise();
  // The point at progress v on the arc, z = 0 (v unclamped).
  engine::Vector3 GetValue(float v) const override;
  std::string typeName() const override { return "kyFramework.ky_tweenDataCircle"; }

 private:
  engine::Vector3 real_center{0.0f, 0.0f, 0.0f};
  float radius = 0.0f;
  Math::CircleEquation circle{0.0f};
  float angle_from = 0.0f;
  float angle_to = 0.0f;
};

}  // namespace kyFramework
