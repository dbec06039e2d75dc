// Path tweens: Bezier paths in the plane and in space, the arc's centre, radius and sweep,
// and the bisector they are built on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/vector2.h"
#include "module/ui/tween/ky_tween_path.h"
#include "tests/module/ui/tween/tween_fixture.h"

namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using kyFramework::ky_tweenCommonData;
using kyFramework::ky_tweenDataBezier2;
using kyFramework::ky_tweenDataBezier3;
using kyFramework::ky_tweenDataCircle;
using kyFramework::Math::CircleEquation;
using kyFramework::Math::LineEquation_Normal;
using tween_testing::TweenTest;

void expectNear(const Vector3& got, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, expected.x, tolerance);
  EXPECT_NEAR(got.y, expected.y, tolerance);
  EXPECT_NEAR(got.z, expected.z, tolerance);
}

TEST_F(TweenTest, APlaneBezierWithoutControlPointsIsTheStraightLineAtZeroHeight) {
  Transform* target = object("t");
  // The z values 3 and 7 are there to be dropped: a plane path writes z = 0 on every frame.
  auto data = std::make_shared<ky_tweenDataBezier2>(Vector3(1, 2, 3), Vector3(5, 6, 7));
  data->SetCommonData(std::make_shared<ky_tweenCommonData>(1.0f));
  data->transform = target;
  data->CreateTween_LocalPos();
  data->Play();
  merge();
  float time = 0.0f;
  // Reaches 0.25, 0.5, 0.8 and 1.1 s. The last step passes the end and has to count as exactly t =
  // 1.
  for (float dt : {0.25f, 0.25f, 0.3f, 0.3f}) {
    step(dt);
    time += dt;
    const float t = std::min(time, 1.0f);
    const float u = 1.0f - t;
    // (1 - t)^1 S + t^1 E in single precision.
    EXPECT_EQ(target->localPosition().x, std::pow(u, 1.0f) * 1.0f + std::pow(t, 1.0f) * 5.0f);
    EXPECT_EQ(target->localPosition().y, std::pow(u, 1.0f) * 2.0f + std::pow(t, 1.0f) * 6.0f);
    EXPECT_EQ(target->localPosition().z, 0.0f);
  }
  // MoveTo replays the curve's own path, whatever the new target.
  data->MoveTo(Vector3(100, 100, 100));
  merge();
  step(0.5f);
  expectNear(target->localPosition(), Vector3(3, 4, 0));
}

TEST(PathGeometry, BezierWeightsFollowTheBinomialRow) {
  // Coordinates of 16 turn the sixteenths of a quartic at t = 0.5 into whole numbers. The start
  // shows only in x and the end only in y, so their weights can be read separately.
  ky_tweenDataBezier2 plane(Vector3(16, 0, 0), Vector3(0, 16, 0));
  // Three control points plus both ends give degree 4, with the weights 1, 4, 6, 4, 1 over 16.
  for (Vector2 p : {Vector2(0, 0), Vector2(0, 0), Vector2(0, 0)}) plane.AddCtrlPoint(p);
  // Start and end only: weights 1/16 at t = .5.
  EXPECT_EQ(plane.GetValue(0.5f), Vector3(1, 1, 0));
  plane.Bezier->PointList = {Vector2(16, 0), Vector2(0, 0), Vector2(0, 0)};
  EXPECT_EQ(plane.GetValue(0.5f).x, 1.0f + 4.0f);  // 1/16 of 16 + 4/16 of 16
  // Moving the 16 from the first to the middle control point raises its share from 4/16 to 6/16,
  // which shows that the order of the list matters.
  plane.Bezier->PointList = {Vector2(0, 0), Vector2(16, 0), Vector2(0, 0)};
  EXPECT_EQ(plane.GetValue(0.5f).x, 1.0f + 6.0f);
  EXPECT_EQ(plane.GetValue(0.0f), Vector3(16, 0, 0));
  EXPECT_EQ(plane.GetValue(1.0f), Vector3(0, 16, 0));

  ky_tweenDataBezier3 space(Vector3(0, 0, 0), Vector3(1, 1, 1));
  space.AddCtrlPoint(Vector3(0, 1, 2));
  // Quadratic: .25 S + .5 P + .25 E.
  EXPECT_EQ(space.GetValue(0.5f), Vector3(0.25f, 0.75f, 1.25f));
  auto shared = std::make_shared<ky_tweenDataBezier3::BezierCurve3>();
  shared->PointEnd = Vector3(2, 0, 0);
  // The handed-over curve replaces the old one along with its control point. With an unset start
  // at the origin and the end at (2, 0, 0), the middle is (1, 0, 0).
  space.OverlapBezier(shared);
  EXPECT_EQ(space.GetValue(0.5f), Vector3(1, 0, 0));
  // Null is accepted here and fails only when a value is asked for.
  space.OverlapBezier(nullptr);
  EXPECT_THROW(space.GetValue(0.5f), engine::NullReferenceException);
}

struct ArcCase {
  const char* name;
  Vector3 from, to, center;
  bool clockwise;
  // Expected position at half progress. Both directions share their start and end, so this is the
  // point that tells them apart.
  Vector3 atHalf;
};

class Arc : public TweenTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(Arc, PassesThroughTheWorkedPointAndEndsOnTheTarget) {
  const ArcCase& c = GetParam();
  Transform* target = object("t");
  auto data = std::make_shared<ky_tweenDataCircle>(c.from, c.to);
  // The wanted centre is only a hint. The centre actually used has to lie on the bisector of both
  // points, or the arc could not pass through both.
  data->Center = c.center;
  data->SetCommonData(std::make_shared<ky_tweenCommonData>(1.0f));
  data->transform = target;
  data->CreateTween_LocalPos();
  int finished = 0;
  data->finish = [&] { ++finished; };
  // Centre, radius and sweep are worked out when playing begins, so until then the value is the
  // zero vector.
  EXPECT_EQ(data->GetValue(0.5f), Vector3(0, 0, 0));  // before any Play
  if (c.clockwise)
    data->Play_Clockwise();
  else
    data->Play_Counterclockwise();
  merge();
  expectNear(data->GetValue(0.5f), c.atHalf);
  steps(4, 0.25f);
  // The end is compared with z = 0, because the arc is drawn in the plane whatever depth the
  // target has.
  expectNear(target->localPosition(), Vector3(c.to.x, c.to.y, 0.0f));
  EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, Arc,
    ::testing::Values(
        // Bisector x = 1, only B = (1, 4): radius sqrt 17, from -104.04 to -75.96 degrees.
        ArcCase{"OffCentreCounterClockwise", {0, 0, 0}, {2, 0, 0}, {3, 4, 0}, false, {1, -0.1231056f, 0}},
        ArcCase{"OffCentreClockwise", {0, 0, 0}, {2, 0, 0}, {3, 4, 0}, true, {1, 8.1231056f, 0}},
        // Both candidates (0, 0): a tie takes B; a quarter or three quarters of a turn.
        ArcCase{"QuarterCounterClockwise", {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, false, {0.7071068f, 0.7071068f, 0}},
        ArcCase{"ThreeQuartersClockwise", {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, true, {-0.7071068f, -0.7071068f, 0}},
        ArcCase{"NoSweep", {2, 3, 0}, {2, 3, 0}, {5, 5, 0}, true, {2, 3, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathGeometry, ADepthInTheStartWidensTheRadiusButNotTheHeight) {
  // The radius is measured in space, from the centre (0, 0) to (1, 0, 3): the root of 1 + 9. The
  // point is then placed in the plane at that distance, although the start itself is only 1 away
  // there.
  ky_tweenDataCircle arc(Vector3(1, 0, 3), Vector3(0, 1, 0));
  arc.IsClockwise = false;
  arc.Play();  // warns (no logic) after the set-up
  const Vector3 start = arc.GetValue(0.0f);
  EXPECT_NEAR(std::sqrt(start.x * start.x + start.y * start.y), std::sqrt(10.0f), 1e-5f);
  EXPECT_EQ(start.z, 0.0f);
}

TEST(PathGeometry, BisectorAndCircle) {
  struct Case {
    const char* name;
    Vector2 p1, p2;
    float x, y;    // GetY(x), GetX(y)
    float gy, gx;  // expected; NaN off the line
  };
  const float nan = NAN;
  // Points above each other have a horizontal bisector, here y = 2. GetX has no single answer on
  // it, so it returns the midpoint's x for y = 2 and NaN for other heights; the vertical rows do
  // the same for GetY. The sloped line is x + y = 2.
  for (Case c : {Case{"Sloped", {0, 0}, {2, 2}, 3, 3, -1, -1}, Case{"HorizontalOn", {1, 0}, {1, 4}, 7, 2, 2, 1},
                 Case{"HorizontalOff", {1, 0}, {1, 4}, 7, 3, 2, nan}, Case{"VerticalOn", {0, 5}, {4, 5}, 2, 9, 5, 2},
                 Case{"VerticalOff", {0, 5}, {4, 5}, 3, 9, nan, 2}}) {
    LineEquation_Normal line(c.p1, c.p2);
    const float gy = line.GetY(c.x), gx = line.GetX(c.y);
    // NaN is unequal even to itself, so an equality check could never pass for the off-line cases.
    if (std::isnan(c.gy))
      EXPECT_TRUE(std::isnan(gy)) << c.name;
    else
      EXPECT_EQ(gy, c.gy) << c.name;
    if (std::isnan(c.gx))
      EXPECT_TRUE(std::isnan(gx)) << c.name;
    else
      EXPECT_EQ(gx, c.gx) << c.name;
  }
  CircleEquation circle(Vector3(1, 2, 0), 2.0f);
  // Angles are in degrees, counterclockwise from the positive x axis: 90 lies straight above the
  // centre at 2 + 2 = 4, and the point (1, 0) below it is at -90.
  EXPECT_NEAR(circle.GetPoint(90.0f).y, 4.0f, 1e-6f);
  EXPECT_NEAR(circle.GetAngle(Vector2(1, 0)), -90.0f, 1e-4f);
  EXPECT_EQ(circle.GetRadian(Vector2(3, 2)), 0.0f);
  // A vertical line through the centre meets the circle at y = 0 and y = 4, and the upper one is
  // returned. GetX likewise picks the right-hand 3 over -1.
  EXPECT_EQ(circle.GetY(1.0f), 4.0f);
  EXPECT_EQ(circle.GetX(2.0f), 3.0f);
  EXPECT_EQ(CircleEquation(5.0f).Center, Vector3(0, 0, 0));
}

}  // namespace
