/*
 * These tests pin the billiards records: the values each constructor derives, how the records
 * compare, and what a default record holds. Each test builds its records directly from literals
 * and needs no fixture or shared state. Derived numbers are mostly compared with exact equality,
 * so the expected expressions repeat the order of the multiplications. Regrouping a product on
 * either side can change its last bit and fail a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/exception.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/objects/polygon.h"
#include "module/billiards/solvers/physics_solver.h"

namespace {

using ovk::objects::Ball;
using ovk::objects::Cue;
using ovk::objects::Cushion;
using ovk::objects::Hole;
using ovk::objects::Polygon;

TEST(BilliardsValueTypes, BallConstructorDerivesInertiaAndStartsAtRest) {
  const engine::Quaternion rotation(0.1f, 0.2f, 0.3f, 0.9f);
  const Ball ball(7, {0.5, 0.0, -0.25}, rotation, 0.1555, 0.028575);
  EXPECT_EQ(ball.Identifier, 7);
  EXPECT_EQ(ball.Motion, Ball::MotionType::Stationary);
  EXPECT_EQ(ball.State, Ball::StateType::Normal);
  // Two fifths of mass times radius squared, a solid sphere. 0.1555 * 0.4 is 0.0622, and two
  // factors of 0.028575 bring it to about 5.079e-5.
  const double inertia = ((0.1555 * 0.4) * 0.028575) * 0.028575;
  EXPECT_EQ(ball.Inertia, inertia);
  EXPECT_EQ(ball.InverseInertia, 1.0 / inertia);
  EXPECT_EQ(ball.InverseMass, 1.0 / 0.1555);
  EXPECT_EQ(ball.Rotation.w, 0.9f);
  for (const engine::double3& zero : {ball.Velocity, ball.AngularVelocity, ball.AccCoeff, ball.VelCoeff}) {
    EXPECT_EQ(zero, engine::double3{});
  }
}

TEST(BilliardsValueTypes, CueInertiaIsRodPlusTip) {
  const Cue cue(1, 0.567, 1.4732, 0.007, {0.75, 0.75, 0.87});
  // The rod term is 0.04725 * 1.4732 * 1.4732, about 0.1025475; the radius term adds about
  // 0.0000069.
  const double inertia = (((0.567 * 0.08333333333333333) * 1.4732) * 1.4732) + (((0.007 * 0.007) * 0.567) * 0.25);
  EXPECT_EQ(cue.Inertia, inertia);
  EXPECT_NEAR(cue.Inertia, 0.10255448259, 1e-10);
  EXPECT_EQ(cue.InverseMass, 1.0 / 0.567);
  EXPECT_EQ(cue.ImpactParameters.Friction, 0.87);
}

TEST(BilliardsValueTypes, CushionDerivesDirectionNormalAndLength) {
  const Cushion rail(3, {0.0, 0.0, 0.0}, {0.0, 0.0, -2.0}, 0.25f);
  EXPECT_EQ(rail.Distance, 2.0);
  EXPECT_EQ(rail.Dir, (engine::double3{0.0, 0.0, -1.0}));
  // The normal lies in the horizontal plane, a quarter turn from Dir. Swapping P0 and P1 would
  // reverse Dir, so the order of the end points matters.
  EXPECT_EQ(rail.Normal, (engine::double3{1.0, 0.0, 0.0}));
  EXPECT_EQ(rail.Height, 0.25f);

  // Equal end points leave no direction to normalise. Dividing by the zero length would give NaN,
  // which equals nothing, so these checks demand plain zeros.
  const Cushion point(4, {1.0, 0.0, 1.0}, {1.0, 0.0, 1.0}, 0.0f);
  EXPECT_EQ(point.Distance, 0.0);
  EXPECT_EQ(point.Dir, engine::double3{});
  EXPECT_EQ(point.Normal, engine::double3{});
}

TEST(BilliardsValueTypes, CushionIndexerNamesABadIndex) {
  const Cushion rail(0, {1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, 0.0f);
  EXPECT_EQ(rail[0], rail.P0);
  EXPECT_EQ(rail[1], rail.P1);
  for (int bad : {2, -1}) {
    try {
      (void)rail[bad];
      // ADD_FAILURE records the failure without leaving the loop, so -1 is still tried after 2.
      ADD_FAILURE() << "index " << bad << " was accepted";
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_NE(e.message().find("Parameter name: " + std::to_string(bad)), std::string::npos) << e.message();
    }
  }
}

TEST(BilliardsValueTypes, RecordsCompareByIdentifierOnly) {
  Ball a(2, {0, 0, 0}, {}, 0.1555, 0.028575);
  Ball b(2, {1, 0, 1}, {}, 0.2, 0.03);
  b.Velocity = {1, 2, 3};
  const Ball c(5, {0, 0, 0}, {}, 0.1555, 0.028575);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.CompareTo(b), 0);
  // Identifiers 2 and 5 must give exactly -1, not their difference of -3.
  EXPECT_EQ(a.CompareTo(c), -1);
  EXPECT_EQ(c.CompareTo(a), 1);
  EXPECT_EQ(c.GetHashCode(), 5);

  const Hole h1(1, 0.05, {0, 0, 0}), h2(1, 0.9, {3, 0, 3});
  EXPECT_TRUE(h1.Equals(h2));
  const Cue q1(4, 1, 1, 1, {}), q2(9, 2, 2, 2, {});
  EXPECT_EQ(q1.CompareTo(q2), -1);

  auto points =
      std::make_shared<std::vector<engine::Vector3>>(std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  const Polygon p1(6, points);
  const Polygon copy = p1;
  EXPECT_EQ(copy.Points(), p1.Points());  // the array is shared, not copied
  EXPECT_EQ(copy.GetIdentifier(), 6);
  // A null point array must not matter, since equality looks at the identifier alone.
  EXPECT_TRUE(copy.Equals(Polygon(6, nullptr)));
}

TEST(BilliardsValueTypes, DefaultRecordsAreAllZero) {
  const ovk::solvers::PhysicsSolver::Event empty;
  EXPECT_EQ(empty.Time, 0.0);
  EXPECT_EQ(empty.Type, ovk::solvers::PhysicsSolver::EventType::None);
  EXPECT_EQ(empty.BallId, 0);
  EXPECT_EQ(empty.OtherBallId, 0);
  const Ball slot;
  EXPECT_EQ(static_cast<int>(slot.Motion), 0);
  // A default ball holds an all-zero quaternion, not the identity rotation, whose w would be 1.
  EXPECT_EQ(slot.Rotation.w, 0.0f);
  const ovk::solvers::PhysicsSolverConstants constants;
  EXPECT_EQ(constants.Gravity, 0.0);
  EXPECT_FALSE(constants.Planar);
}

}  // namespace
