#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/module/billiards/billiards_table.h"
#include "tests/module/billiards/watchdog.h"

namespace {

using namespace billiards_test;
using engine::double3;

constexpr double R = kBallRadius;

class NextEventSearch : public ::testing::Test {
 protected:
  PhysicsSolver solver{tableConstants(true)};
  TableScene scene;

  // A ball given a velocity without spin: it slides.
  Ball& addSliding(int id, double x, double z, double3 velocity) {
    Ball& ball = scene.balls.emplace_back(ballAt(id, x, z));
    ball.Velocity = velocity;
    ball.Motion = Motion::Sliding;
    solver.CacheCoeff(ball);
    return ball;
  }
  Ball& addResting(int id, double x, double z) { return scene.balls.emplace_back(ballAt(id, x, z)); }
  Event next() { return solver.GetNextEvent(scene.view()); }
};

TEST_F(NextEventSearch, OverlappingApproachingBallsCollideAtOnce) {
  addSliding(4, 0.0, 0.0, {1.0, 0.0, 0.0});
  addResting(9, 2 * R - 0.001, 0.0);
  const Event e = next();
  EXPECT_EQ(e.Type, EventType::BallCollision);
  EXPECT_EQ(e.Time, 0.0);
  EXPECT_EQ(e.BallIndex, 0);
  EXPECT_EQ(e.OtherIndex, 1);
  EXPECT_EQ(e.BallId, 4);
  EXPECT_EQ(e.OtherBallId, 9);
  EXPECT_EQ(e.Motion, Motion::Rolling);  // left by the sliding ball's transition candidate

  // Moving apart instead, the pair reports the moment the overlap ends.
  scene.balls[0].Velocity = {-1.0, 0.0, 0.0};
  solver.CacheCoeff(scene.balls[0]);
  const Event apart = next();
  EXPECT_EQ(apart.Type, EventType::BallCollision);
  EXPECT_NEAR(apart.Time, 0.001, 1e-5);
}

TEST_F(NextEventSearch, WithoutMovingBallsOnlyTransitionsCount) {
  const Event empty = next();
  EXPECT_EQ(empty.Type, EventType::None);
  EXPECT_EQ(empty.Time, PhysicsSolver::Infinity);
  EXPECT_EQ(empty.BallId, -1);
  EXPECT_EQ(empty.OtherBallId, -1);
  EXPECT_EQ(empty.BallIndex, 0);
  EXPECT_EQ(empty.OtherIndex, 0);
  EXPECT_EQ(empty.VertexIndex, 0);
  EXPECT_EQ(static_cast<int>(empty.Motion), 0);

  // Touching pockets and other balls: nothing collides while nothing moves.
  addResting(1, -1.12, -0.56);
  addResting(2, -1.12 + 2 * R - 0.001, -0.56);
  scene.holes.emplace_back(0, 0.05, double3{-1.12, 0.0, -0.56});
  EXPECT_EQ(next().Type, EventType::None);

  Ball& spinning = addResting(3, 0.5, 0.0);
  spinning.AngularVelocity = {0.0, 10.0, 0.0};
  spinning.Motion = Motion::StationarySpin;
  const Event e = next();
  EXPECT_EQ(e.Type, EventType::StateTransition);
  EXPECT_EQ(e.BallIndex, 2);
  EXPECT_EQ(e.Motion, Motion::Stationary);
  EXPECT_NEAR(e.Time, (2 * R * 10.0) / (5 * 0.044 * 9.81), 1e-15);
}

TEST_F(NextEventSearch, StateRowsComeFirst) {
  addSliding(1, 0.0, 0.0, {1.0, 0.0, 0.0});
  Ball& invalid = addResting(2, 0.5, 0.3);
  invalid.State = State::Invalid;
  invalid.Motion = Motion::Rolling;
  for (int search = 0; search < 3; ++search) {
    const Event e = next();
    EXPECT_EQ(e.Type, EventType::StateTransition);
    EXPECT_EQ(e.Time, 0.0);
    EXPECT_EQ(e.BallIndex, 1);
    EXPECT_EQ(e.Motion, Motion::Stationary);
    solver.Step(scene.view(), e);
    EXPECT_EQ(scene.balls[1].State, State::Invalid);
  }

  scene.balls[1].State = State::Pocketed;
  Ball& struck = addResting(3, -0.5, 0.3);
  struck.Velocity = {0.0, 0.0, 2.0};
  struck.State = State::Struck;
  const Event e = next();
  EXPECT_EQ(e.Type, EventType::StateTransition);
  EXPECT_EQ(e.Time, 0.0);
  EXPECT_EQ(e.BallIndex, 2);
  EXPECT_EQ(e.Motion, Motion::Sliding);
  solver.Step(scene.view(), e);
  EXPECT_EQ(scene.balls[2].State, State::Normal);
  EXPECT_EQ(scene.balls[2].Motion, Motion::Sliding);
}

TEST_F(NextEventSearch, MovingBallInsideACaptureCircleIsPocketedAtOnce) {
  scene.holes.emplace_back(0, 0.05, double3{1.0, 0.0, 1.0});
  scene.holes.emplace_back(7, 0.05, double3{0.0, 0.0, 0.0});
  addSliding(5, 0.05 + R - 0.0001, 0.0, {1.0, 0.0, 0.0});  // moving away, still captured
  const Event e = next();
  EXPECT_EQ(e.Type, EventType::PocketCollision);
  EXPECT_EQ(e.Time, 0.0);
  EXPECT_EQ(e.OtherIndex, 1);
  solver.Step(scene.view(), e);
  EXPECT_EQ(scene.balls[0].State, State::Pocketed);
  EXPECT_EQ(scene.balls[0].Motion, Motion::Stationary);
  EXPECT_EQ(scene.balls[0].Velocity, (double3{1.0, 0.0, 0.0}));
  EXPECT_EQ(scene.balls[0].VelCoeff, double3{});
  EXPECT_EQ(scene.balls[0].AccCoeff, double3{});
  EXPECT_EQ(next().Type, EventType::None);
}

TEST_F(NextEventSearch, LineHitsBesideASegmentGoToItsEnds) {
  // A short segment along x from (0, 0, 0) to (0.1, 0, 0); balls cross its line beside it.
  scene.cushions.emplace_back(8, double3{0.0, 0.0, 0.0}, double3{0.1, 0.0, 0.0}, 0.0f);
  struct Case {
    double x;
    int vertex;
  };
  for (const Case& c : {Case{-0.02, 0}, Case{0.12, 1}, Case{0.05, -1}}) {
    scene.balls.clear();
    addSliding(1, c.x, 0.3, {0.0, 0.0, -1.5});
    const Event e = next();
    EXPECT_EQ(e.Type, EventType::CushionCollision) << c.x;
    EXPECT_EQ(e.VertexIndex, c.vertex) << c.x;
    solver.Step(scene.view(), e);
    const double3 end = c.vertex == 1 ? double3{0.1, 0, 0} : double3{0, 0, 0};
    if (c.vertex >= 0) {
      // Pushed out to the contact distance plus the applied separation.
      EXPECT_NEAR(engine::length(scene.balls[0].Position - end), R + 1e-6, 1e-9) << c.x;
    } else {
      EXPECT_NEAR(scene.balls[0].Position.z, R + 1e-6, 1e-9);
    }
  }
}

TEST_F(NextEventSearch, EventsCarryTheEarlierStagesCandidates) {
  scene.cushions.emplace_back(2, double3{-1.0, 0.0, -0.5}, double3{1.0, 0.0, -0.5}, 0.0f);
  addSliding(10, 0.0, -0.5 + R + 0.01, {0.0, 0.0, -1.0});  // reaches the rail first
  addSliding(11, -0.3, 0.2, {1.0, 0.0, 0.0});              // then these two meet
  addResting(12, -0.3 + 2 * R + 0.05, 0.2);
  const Event e = next();
  EXPECT_EQ(e.Type, EventType::CushionCollision);
  EXPECT_EQ(e.BallIndex, 0);
  EXPECT_EQ(e.BallId, 10);
  EXPECT_EQ(e.VertexIndex, -1);
  EXPECT_EQ(e.Motion, Motion::Rolling);
  EXPECT_EQ(e.OtherBallId, 12);
  EXPECT_NEAR(e.Time, 0.01, 1e-3);
}

// A ball driven straight at a rail touches it when its centre is Radius from the contact
// line: level with the centre on a planar table, Height above it otherwise.
TEST(NextEventContact, RailContactDistanceFollowsTheCushionHeight) {
  for (bool planar : {true, false}) {
    const PhysicsSolver solver(tableConstants(planar));
    TableScene scene = standardTable();
    Ball& ball = scene.balls.emplace_back(ballAt(0, 0.4, 0.0));
    ball.Velocity = {0.0, 0.0, -1.0};
    ball.AngularVelocity = {-1.0 / R, 0.0, 0.0};  // rolling
    ball.Motion = Motion::Rolling;
    solver.CacheCoeff(ball);
    const Event e = solver.GetNextEvent(scene.view());
    ASSERT_EQ(e.Type, EventType::CushionCollision);
    EXPECT_EQ(scene.cushions[e.OtherIndex].Identifier, 2);
    EXPECT_EQ(e.VertexIndex, -1);
    // Advance to the contact without resolving it.
    std::vector<Ball> sampled(1);
    solver.Step(scene.view(), sampled, e.Time);
    const double h = static_cast<double>(static_cast<float>(0.4 * R));
    const double expected = planar ? R : std::sqrt(R * R - h * h);
    EXPECT_NEAR(sampled[0].Position.z - (-0.56), expected, 1e-9) << planar;
  }
}

// A NaN time used to stop the search from ever ending.
TEST(NextEventContact, SearchEndsAfterANaNTransitionTime) {
  // Without rolling friction a ball rolling with no velocity has a 0/0 transition time. The
  // NaN is accepted as the best time and bounds the next contact test: a quartic, as the
  // sliding ball decelerates.
  PhysicsSolverConstants constants = tableConstants(true);
  constants.RollingFriction = 0.0;
  const PhysicsSolver solver(constants);
  TableScene scene = standardTable();
  Ball& mover = scene.balls.emplace_back(ballAt(0, -0.5, 0.0));
  mover.Velocity = {1.0, 0.0, 0.0};
  mover.Motion = Motion::Sliding;
  solver.CacheCoeff(mover);
  scene.balls.push_back(ballAt(1, 0.0, 0.0));
  Ball& still = scene.balls.emplace_back(ballAt(2, 0.5, 0.3));
  still.Motion = Motion::Rolling;
  Event e;
  mustEnd("search with a NaN bound", [&] { e = solver.GetNextEvent(scene.view()); });
  // After a NaN best time the next candidate is accepted whatever it is, here the first
  // pair's "never"; only earlier candidates replace it after that.
  EXPECT_EQ(e.Type, EventType::BallCollision);
  EXPECT_EQ(e.BallIndex, 0);
  EXPECT_EQ(e.OtherIndex, 1);
  EXPECT_EQ(e.Time, PhysicsSolver::Infinity);
}

}  // namespace
