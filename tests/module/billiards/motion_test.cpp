/*
 * Drives the physics solver through the motions of balls that meet nothing, and compares event
 * times, speeds and distances with closed formulas. GetNextEvent finds the next change of motion,
 * Step with that event applies it to the scene, and the Step overload taking an output array
 * samples a later moment while leaving the scene as it is. A ball set moving by hand gets its
 * Velocity and Motion first and CacheCoeff after them where the test relies on its coefficients.
 * The last test covers arguments that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/exception.h"
#include "tests/module/billiards/billiards_table.h"

namespace {

using namespace billiards_test;
using engine::double3;

// The expected values are built from these numbers, so they have to agree with what ballAt and
// tableConstants give the solver; changing one side alone breaks the comparisons.
constexpr double R = kBallRadius;
constexpr double g = 9.81, mu_s = 0.2, mu_r = 0.01, mu_sp = 0.044;

// Relative closeness for quantities computed along different but equivalent routes.
::testing::AssertionResult closeTo(double actual, double expected, double relative) {
  // An expected value of zero demands an exact match, and a NaN on either side fails because the
  // comparison is then false.
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " is not within " << relative << " (relative) of " << expected;
}

// GoogleTest builds a new fixture for each test, so no ball carries over from one to the next.
class BallMotion : public ::testing::Test {
 protected:
  PhysicsSolver solver{tableConstants(true)};
  TableScene scene;  // no cushions or pockets: the ball runs freely

  // Searches and applies in one go. The returned Time counts from the state before the step, so
  // successive events give the length of each phase, not a running clock.
  Event applyNext() {
    const Event e = solver.GetNextEvent(scene.view());
    solver.Step(scene.view(), e);
    return e;
  }
};

// Struck at its centre, a ball slides for 2 v0 / (7 mu_s g), leaves the slide at 5/7 of v0
// rolling without slip, and stops after (5 v0 / 7) / (mu_r g).
TEST_F(BallMotion, CentreStrikeSlidesThenRollsToRest) {
  // The reference points into the vector and holds only while no further ball is added.
  Ball& ball = scene.balls.emplace_back(ballAt(0, 0.0, 0.0));
  ASSERT_TRUE(solver.ResolveBallCueImpact(ball, standardCue(), 2.0, 90.0, 0.0, {0.0, 0.0}));
  // A struck ball first gets a transition at time 0 that puts it into Sliding; the slide itself is
  // the second event.
  ball.State = State::Struck;
  // Read before any step, since the steps overwrite the ball's velocity.
  const double v0 = engine::length(ball.Velocity);
  ASSERT_GT(v0, 1.0);

  Event e = applyNext();
  EXPECT_EQ(e.Type, EventType::StateTransition);
  EXPECT_EQ(e.Time, 0.0);
  EXPECT_EQ(scene.balls[0].Motion, Motion::Sliding);

  e = applyNext();
  EXPECT_EQ(e.Motion, Motion::Rolling);
  EXPECT_TRUE(closeTo(e.Time, 2 * v0 / (7 * mu_s * g), 1e-12));
  const Ball& rolling = scene.balls[0];
  EXPECT_EQ(rolling.Motion, Motion::Rolling);
  const double v1 = engine::length(rolling.Velocity);
  EXPECT_TRUE(closeTo(v1, 5 * v0 / 7, 1e-12));
  EXPECT_TRUE(closeTo(rolling.AngularVelocity.z, -rolling.Velocity.x / R, 1e-12));

  e = applyNext();
  EXPECT_EQ(e.Motion, Motion::Stationary);
  EXPECT_TRUE(closeTo(e.Time, v1 / (mu_r * g), 1e-12));
  EXPECT_EQ(scene.balls[0].Motion, Motion::Stationary);
  EXPECT_EQ(scene.balls[0].Velocity, double3{});
  EXPECT_EQ(scene.balls[0].AngularVelocity, double3{});
  // The slide covers v0 t - mu_s g t^2 / 2 with t = 2 v0 / (7 mu_s g), which is (14 - 2) / 49 =
  // 12/49 of v0^2 / (mu_s g); the roll adds v1^2 / (2 mu_r g).
  const double distance = 12 * v0 * v0 / (49 * mu_s * g) + (v1 * v1) / (2 * mu_r * g);
  EXPECT_TRUE(closeTo(scene.balls[0].Position.x, distance, 1e-9));
  EXPECT_EQ(solver.GetNextEvent(scene.view()).Type, EventType::None);
}

// Spin about the vertical dies out in 2 R |w.y| / (5 mu_sp g); what is left is cleared.
TEST_F(BallMotion, VerticalSpinDecaysInItsTime) {
  Ball& ball = scene.balls.emplace_back(ballAt(0, 0.0, 0.0));
  ball.AngularVelocity = {0.0, -20.0, 0.0};
  ball.Motion = Motion::StationarySpin;
  const Event e = applyNext();
  EXPECT_EQ(e.Motion, Motion::Stationary);
  EXPECT_TRUE(closeTo(e.Time, 2 * R * 20.0 / (5 * mu_sp * g), 1e-14));
  EXPECT_EQ(scene.balls[0].AngularVelocity, double3{});
  EXPECT_EQ(scene.balls[0].Position, double3{});
}

// A rolling ball keeps spinning on the spot only when its spin outlasts its roll; equal times
// stop it. With g = mu_r = 1, mu_sp = 0.4 and R = 0.5 both times are exact.
TEST(BallMotionTransitions, RollingEndsSpinningOnlyWhenSpinOutlastsTheRoll) {
  PhysicsSolverConstants constants = tableConstants(true);
  constants.Gravity = 1.0;
  constants.RollingFriction = 1.0;
  constants.SpinningFriction = 0.4;
  const PhysicsSolver solver(constants);
  struct Case {
    double spin;
    Motion after;
  };
  // The roll lasts 1 / (1 * 1) = 1 and the spin 2 * 0.5 * spin / (5 * 0.4 * 1) = spin / 2. So 2.0
  // ties at 1 and stops, the next double above it just outlasts the roll, and 1.0 is over after
  // 0.5.
  for (const Case& c : {Case{2.0, Motion::Stationary}, Case{std::nextafter(2.0, 3.0), Motion::StationarySpin},
                        Case{1.0, Motion::Stationary}}) {
    TableScene scene;
    Ball& ball = scene.balls.emplace_back(1, double3{}, engine::Quaternion::identity(), 1.0, 0.5);
    ball.Velocity = {1.0, 0.0, 0.0};
    // The z part is -v / R = -1 / 0.5, rolling without slip.
    ball.AngularVelocity = {0.0, c.spin, -2.0};
    ball.Motion = Motion::Rolling;
    const Event e = solver.GetNextEvent(scene.view());
    EXPECT_EQ(e.Time, 1.0);
    EXPECT_EQ(e.Motion, c.after) << c.spin;
  }
}

// Launched straight up from the cloth a ball lands after 2 v/g and bounces with the slate's
// restitution; its height never goes below the cloth.
TEST(BallMotionFlight, BallLandsAndBouncesWithTheSlateRestitution) {
  const PhysicsSolver solver(tableConstants(false));
  TableScene scene;
  Ball& ball = scene.balls.emplace_back(ballAt(0, 0.0, 0.0));
  ball.Velocity = {0.0, 1.0, 0.0};
  ball.Motion = Motion::Airborne;
  solver.CacheCoeff(ball);

  std::vector<Ball> sample(1);
  // The flight ends after about 0.204, so an unlimited parabola would be far below the cloth at
  // 10.
  solver.Step(scene.view(), sample, 10.0);  // far past the landing
  EXPECT_EQ(sample[0].Position.y, 0.0);
  EXPECT_EQ(scene.balls[0].Velocity.y, 1.0);  // sampling leaves the scene alone

  const Event landing = solver.GetNextEvent(scene.view());
  EXPECT_EQ(landing.Motion, Motion::Landing);
  EXPECT_TRUE(closeTo(landing.Time, 2.0 / g, 1e-14));
  solver.Step(scene.view(), landing);
  // Landing appears in the event alone: applying it reverses the fall and leaves the ball Airborne
  // for the next hop.
  EXPECT_EQ(scene.balls[0].Motion, Motion::Airborne);
  EXPECT_EQ(scene.balls[0].Position.y, 0.0);
  EXPECT_TRUE(closeTo(scene.balls[0].Velocity.y, 0.5, 1e-14));
}

// On a planar table the strike itself writes a zero vertical velocity, and the struck ball goes on
// to Sliding.
TEST(BallMotionPlanar, PlanarTablesWriteNoVerticalVelocity) {
  const PhysicsSolver solver(tableConstants(true));
  TableScene scene;
  Ball& ball = scene.balls.emplace_back(ballAt(0, 0.0, 0.0));
  ASSERT_TRUE(solver.ResolveBallCueImpact(ball, standardCue(), 3.0, 30.0, 25.0, {0.1, 0.2}));
  EXPECT_EQ(ball.Velocity.y, 0.0);
  ball.State = State::Struck;
  const Event e = solver.GetNextEvent(scene.view());
  EXPECT_EQ(e.Motion, Motion::Sliding);
}

// Sampling fills positions, velocities and coefficients of the output balls but leaves their
// rotations as the caller set them, and it moves a pocketed ball like any other.
TEST(BallMotionSampling, SamplingKeepsRotationsAndTheScene) {
  const PhysicsSolver solver(tableConstants(true));
  TableScene scene;
  Ball& moving = scene.balls.emplace_back(ballAt(0, 0.0, 0.0));
  moving.Velocity = {1.0, 0.0, 0.0};
  moving.AngularVelocity = {0.0, 0.0, -1.0 / R};
  moving.Motion = Motion::Rolling;
  solver.CacheCoeff(moving);
  Ball& pocketed = scene.balls.emplace_back(ballAt(1, 0.3, 0.3));
  pocketed.State = State::Pocketed;
  pocketed.Velocity = {2.0, 0.0, 0.0};
  pocketed.Motion = Motion::Sliding;
  const std::vector<Ball> before = scene.balls;

  std::vector<Ball> sample(2);
  // A recognisable value, to show that the rotation is not overwritten.
  sample[0].Rotation = {0.5f, 0.5f, 0.5f, 0.5f};
  // After 0.5 the rolling ball has covered 0.5 - 0.04905 * 0.25, about 0.4877.
  solver.Step(scene.view(), sample, 0.5);
  EXPECT_EQ(sample[0].Rotation.x, 0.5f);
  EXPECT_EQ(sample[1].Rotation.w, 0.0f);
  // Sampled whatever the state; only the Normal ball has coefficients to keep.
  EXPECT_TRUE(closeTo(sample[0].Position.x, 0.5 - (0.5 * mu_r * g) * 0.25, 1e-14));
  EXPECT_GT(sample[1].Position.x, 0.3);
  EXPECT_EQ(sample[0].VelCoeff, before[0].VelCoeff);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(scene.balls[i].Position, before[i].Position);
    EXPECT_EQ(scene.balls[i].Velocity, before[i].Velocity);
  }

  // A velocity of exactly the sleep speed is cleared.
  PhysicsSolverConstants constants = tableConstants(true);
  constants.SleepVelocity = 0.5;
  const PhysicsSolver sleepy(constants);
  scene.balls[0].Velocity = {0.5, 0.0, 0.0};
  scene.balls[0].Motion = Motion::Airborne;
  // Sampling at time 0 keeps the speed at exactly 0.5, so this tests the equality case of the
  // threshold.
  sleepy.Step(scene.view(), sample, 0.0);
  EXPECT_EQ(sample[0].Velocity, double3{});
}

TEST(BallMotionFailures, BadMotionsEventsAndIndexesFailCleanly) {
  const PhysicsSolver solver(tableConstants(true));
  TableScene scene = standardTable();
  scene.balls.push_back(ballAt(0, 0.0, 0.0));
  scene.balls.push_back(ballAt(1, 0.5, 0.0));
  scene.balls[0].Velocity = {1.0, 0.0, 0.0};
  scene.balls[0].Motion = Motion::Sliding;
  solver.CacheCoeff(scene.balls[0]);

  // Landing is an event's motion, not one a ball can have coefficients for, and the zero value is
  // refused as well.
  for (Motion motion : {Motion::Landing, Motion{}}) {
    Ball ball = ballAt(2, 0, 0);
    ball.Motion = motion;
    EXPECT_THROW(solver.CacheCoeff(ball), engine::ArgumentOutOfRangeException);
  }

  const std::vector<Ball> before = scene.balls;
  // Ball 0 is sliding, so advancing it by 0.1 would shift it by about 0.09; equal positions show
  // that the indexes are checked before anything moves.
  auto unchanged = [&] {
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(scene.balls[i].Position, before[i].Position);
    }
  };
  struct Case {
    EventType type;
    int ball;
    int other;
  };
  // With two balls the valid indexes are 0 and 1; each case has one index outside its range, on
  // either side of the event.
  for (const Case& c : {Case{EventType::StateTransition, 2, 0}, Case{EventType::BallCollision, 0, 2},
                        Case{EventType::BallCollision, -1, 1}, Case{EventType::CushionCollision, 0, 18},
                        Case{EventType::PocketCollision, 5, 0}}) {
    Event e;
    e.Type = c.type;
    e.Time = 0.1;
    e.BallIndex = c.ball;
    e.OtherIndex = c.other;
    EXPECT_THROW(solver.Step(scene.view(), e), engine::IndexOutOfRangeException);
    unchanged();
  }
  Event unknown;
  // An unknown type is reported as a bad argument, not as a bad index.
  unknown.Type = static_cast<EventType>(9);
  EXPECT_THROW(solver.Step(scene.view(), unknown), engine::ArgumentOutOfRangeException);

  // Three outputs for two balls: the output array may not be longer than the scene's.
  std::vector<Ball> tooMany(3);
  EXPECT_THROW(solver.Step(scene.view(), tooMany, 0.1), engine::IndexOutOfRangeException);

  Event offTheEnds;
  offTheEnds.Type = EventType::CushionCollision;
  // A cushion contact uses -1 for the segment itself and 0 or 1 for its ends, so 2 names no end.
  offTheEnds.VertexIndex = 2;
  EXPECT_THROW(solver.Step(scene.view(), offTheEnds), engine::ArgumentOutOfRangeException);
}

}  // namespace
