#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/module/billiards/billiards_table.h"

namespace {

using namespace billiards_test;
using engine::double3;

constexpr double R = kBallRadius;

::testing::AssertionResult closeTo(double actual, double expected, double absolute) {
  if (std::fabs(actual - expected) <= absolute) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << absolute << " of " << expected;
}

// Impacts applied through Step at time 0, so that nothing moves before the contact.
struct ImpactScene {
  PhysicsSolver solver;
  TableScene scene;

  explicit ImpactScene(const PhysicsSolverConstants& constants) : solver(constants) {}

  Ball& add(Ball ball, double3 velocity, double3 spin = {}) {
    ball.Velocity = velocity;
    ball.AngularVelocity = spin;
    ball.Motion = Motion::Sliding;
    return scene.balls.emplace_back(ball);
  }
  void apply(EventType type, int ball, int other, int vertex = -1) {
    Event e;
    e.Type = type;
    e.BallIndex = ball;
    e.OtherIndex = other;
    e.VertexIndex = vertex;
    solver.Step(scene.view(), e);
  }
};

PhysicsSolverConstants frictionlessImpacts(double restitution) {
  PhysicsSolverConstants c = tableConstants(true);
  c.BallToBallImpactParameters = {restitution, 0.0, 0.0};
  c.BallToCushionImpactParameters = {restitution, 0.0, 0.0};
  c.SleepVelocity = 0.0;
  c.SleepAngularVelocity = 0.0;
  return c;
}

// Equal balls head on: the struck ball leaves with (1 + e)/2 of the speed, the striker keeps
// (1 - e)/2.
TEST(BilliardsImpacts, HeadOnImpactSharesTheSpeedByRestitution) {
  for (double e : {0.0, 0.5, 0.95, 1.0}) {
    ImpactScene s(frictionlessImpacts(e));
    s.add(ballAt(0, -R, 0.0), {2.0, 0.0, 0.0});
    s.add(ballAt(1, R, 0.0), {});
    s.apply(EventType::BallCollision, 0, 1);
    EXPECT_TRUE(closeTo(s.scene.balls[0].Velocity.x, 2.0 * (1 - e) / 2, 1e-15)) << e;
    EXPECT_TRUE(closeTo(s.scene.balls[1].Velocity.x, 2.0 * (1 + e) / 2, 1e-15)) << e;
    EXPECT_EQ(s.scene.balls[1].Motion, Motion::Sliding);
  }
}

// Without friction the impulse is along the line of centres, equal and opposite.
TEST(BilliardsImpacts, FrictionlessImpactsConserveMomentum) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 200; ++i) {
    ImpactScene s(frictionlessImpacts(0.9));
    const double angle = unit(random) * 1.4;
    Ball heavy(0, {0.0, 0.0, 0.0}, {}, 0.17, R);
    s.add(heavy, {2.0 + unit(random), 0.0, unit(random)}, {unit(random) * 30, unit(random) * 30, unit(random) * 30});
    s.add(ballAt(1, 2 * R * std::cos(angle), 2 * R * std::sin(angle)), {unit(random), 0.0, unit(random)});
    const Ball a = s.scene.balls[0], b = s.scene.balls[1];
    s.apply(EventType::BallCollision, 0, 1);
    const Ball& a2 = s.scene.balls[0];
    const Ball& b2 = s.scene.balls[1];
    for (double before_after :
         {(a.Mass * a.Velocity.x + b.Mass * b.Velocity.x) - (a2.Mass * a2.Velocity.x + b2.Mass * b2.Velocity.x),
          (a.Mass * a.Velocity.z + b.Mass * b.Velocity.z) - (a2.Mass * a2.Velocity.z + b2.Mass * b2.Velocity.z)}) {
      EXPECT_TRUE(closeTo(before_after, 0.0, 1e-15)) << i;
    }
    // Nothing tangential: the spins are untouched up to rounding of r x P.
    EXPECT_TRUE(closeTo(a2.AngularVelocity.y, a.AngularVelocity.y, 1e-12));
  }
}

// Into a rail without friction, the normal speed comes back times the cushion restitution.
TEST(BilliardsImpacts, RailRebouncesWithTheCushionRestitution) {
  for (bool planar : {true, false}) {
    PhysicsSolverConstants constants = frictionlessImpacts(0.8);
    constants.Planar = planar;
    ImpactScene s(constants);
    s.scene = standardTable();
    s.add(ballAt(0, 0.5, -0.56 + R), {0.3, 0.0, -1.5});
    s.apply(EventType::CushionCollision, 0, 7);  // the nose of cushion 2
    ASSERT_EQ(s.scene.cushions[7].Identifier, 2);
    EXPECT_TRUE(closeTo(s.scene.balls[0].Velocity.z, 1.5 * 0.8, 1e-14)) << planar;
    EXPECT_TRUE(closeTo(s.scene.balls[0].Velocity.x, 0.3, 1e-15)) << planar;
  }
}

TEST(BilliardsImpacts, SeparatingBodiesAreOnlyPushedApart) {
  ImpactScene s(tableConstants(true));
  s.scene = standardTable();
  // Two balls overlapping by 2 mm and moving apart: each moves half the displacement.
  s.add(ballAt(0, -R + 0.001, 0.0), {-1.0, 0.0, 0.0}, {0.0, 0.0, 5.0});
  s.add(ballAt(1, R - 0.001, 0.0), {0.5, 0.0, 0.0});
  s.apply(EventType::BallCollision, 0, 1);
  const double push = (1e-6 + 0.002) * 0.5;
  EXPECT_TRUE(closeTo(s.scene.balls[0].Position.x, -R + 0.001 - push, 1e-15));
  EXPECT_TRUE(closeTo(s.scene.balls[1].Position.x, R - 0.001 + push, 1e-15));
  EXPECT_EQ(s.scene.balls[0].Velocity, (double3{-1.0, 0.0, 0.0}));
  EXPECT_EQ(s.scene.balls[0].AngularVelocity, (double3{0.0, 0.0, 5.0}));
  EXPECT_EQ(s.scene.balls[1].Velocity, (double3{0.5, 0.0, 0.0}));

  // A ball leaving a rail is moved out along the normal and keeps its velocities. The
  // impact measures the overlap from the segment as it lies off a planar table, and from the
  // segment raised to its height on a planar one.
  const double h = static_cast<double>(static_cast<float>(0.4 * R));
  for (bool planar : {false, true}) {
    ImpactScene leaving(tableConstants(planar));
    leaving.scene = standardTable();
    leaving.add(ballAt(0, 0.5, -0.56 + R - 0.002), {0.2, 0.0, 1.0});
    leaving.apply(EventType::CushionCollision, 0, 7);
    const double gap = planar ? std::sqrt((R - 0.002) * (R - 0.002) + h * h) : R - 0.002;
    EXPECT_TRUE(closeTo(leaving.scene.balls[0].Position.z, -0.56 + R - 0.002 + (1e-6 + std::fabs(gap - R)), 1e-15))
        << planar;
    EXPECT_EQ(leaving.scene.balls[0].Velocity, (double3{0.2, 0.0, 1.0}));
  }
}

engine::double3 cueDirection(double jaw, double pitch) {
  const double y = jaw * 0.017453292519943295, x = pitch * 0.017453292519943295;
  return {std::sin(y) * std::cos(x), -std::sin(x), std::cos(x) * std::cos(y)};
}

// A centre hit drives the ball along the cue at (1 + e) V mc / (mc + mb), without spin.
TEST(BilliardsCueStrike, CentreHitDrivesTheBallAlongTheCue) {
  const PhysicsSolver solver(tableConstants(false));
  const Cue cue = standardCue();
  for (double jaw : {0.0, 37.0, 90.0, 180.0, -120.0}) {
    for (double pitch : {0.0, 10.0, 45.0}) {
      Ball ball = ballAt(0, 0.0, 0.0);
      ASSERT_TRUE(solver.ResolveBallCueImpact(ball, cue, 3.0, jaw, pitch, {0.0, 0.0}));
      const double3 along = cueDirection(jaw, pitch);
      const double speed = (1 + 0.75) * 3.0 * cue.Mass / (cue.Mass + ball.Mass);
      EXPECT_TRUE(closeTo(engine::dot(ball.Velocity, along), speed, 1e-12)) << jaw << " " << pitch;
      EXPECT_TRUE(closeTo(engine::length(engine::cross(ball.Velocity, along)), 0.0, 1e-12));
      EXPECT_TRUE(closeTo(engine::length(ball.AngularVelocity), 0.0, 1e-9));
    }
  }
}

// With no tangential restitution the impulse is along the cue: the classic result
// v = (1 + e) V / (1 + mb/mc + 5/2 (b/R)^2) and w = 5/2 v b / R^2 about the face's horizontal.
TEST(BilliardsCueStrike, OffCentreHitWithoutTangentialRestitutionMatchesTheAxialModel) {
  PhysicsSolverConstants constants = tableConstants(false);
  constants.SleepAngularVelocity = 0.0;
  const PhysicsSolver solver(constants);
  const Cue cue(0, 0.567, 1.4732, 0.007, {0.75, -1.0, 0.87});
  for (double b : {0.1, 0.3, -0.4}) {
    Ball ball = ballAt(0, 0.0, 0.0);
    ASSERT_TRUE(solver.ResolveBallCueImpact(ball, cue, 3.0, 90.0, 0.0, {0.0, b}));
    const double v = (1 + 0.75) * 3.0 / (1 + ball.Mass / cue.Mass + 2.5 * b * b);
    EXPECT_TRUE(closeTo(ball.Velocity.x, v, 1e-12)) << b;
    // Jaw 90: the cue runs along +x, its face's horizontal axis c0 is -z.
    EXPECT_TRUE(closeTo(ball.AngularVelocity.z, -2.5 * v * (b * R) / (R * R), 1e-9)) << b;
  }
}

TEST(BilliardsCueStrike, TipOffsetsBeyondTheFrictionConeMiscue) {
  const PhysicsSolver solver(tableConstants(false));
  const Cue cue = standardCue();
  const double edge = std::sin(std::atan(0.87));  // in ball radii
  struct Case {
    double offset;
    bool hits;
  };
  for (const Case& c : {Case{edge * 0.999, true}, Case{edge * 1.001, false}, Case{0.9, false}}) {
    Ball ball = ballAt(0, 0.1, 0.2);
    ball.AngularVelocity = {1, 2, 3};
    const Ball before = ball;
    EXPECT_EQ(solver.ResolveBallCueImpact(ball, cue, 2.0, 10.0, 5.0, {c.offset * 0.6, c.offset * 0.8}), c.hits);
    if (!c.hits) {
      EXPECT_EQ(ball.Velocity, before.Velocity);
      EXPECT_EQ(ball.AngularVelocity, before.AngularVelocity);
    }
  }
  // Exactly on the edge (radius 1 makes the squared offset the limit itself): a miscue.
  Ball unit(0, {}, {}, 0.1555, 1.0);
  const double onEdge = (0.87 * 1.0) / std::sqrt(0.87 * 0.87 + 1.0);
  EXPECT_FALSE(solver.ResolveBallCueImpact(unit, cue, 2.0, 0.0, 0.0, {onEdge, 0.0}));
  EXPECT_TRUE(solver.ResolveBallCueImpact(unit, cue, 2.0, 0.0, 0.0, {std::nextafter(onEdge, 0.0), 0.0}));
}

}  // namespace
