// The billiards records and Util's ball queries called from a C# script (BilliardScripts.dll)
// through the facade: the records keep their layout across the boundary, the constructor
// and the queries compute natively.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "module/billiards/fendo/fendo_ball.h"
#include "module/billiards/fendo/fendo_cushion.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/solvers/physics_scene.h"
#include "module/billiards/solvers/physics_solver.h"
#include "module/billiards/solvers/poly4_solver.h"
#include "module/billiards/util_billiards.h"
#include "tests/module/billiards/billiards_table.h"
#include "tests/scripting/billiards/billiard_script_fixture.h"

namespace {

using billiard_script_test::BilliardScriptTest;
using billiard_script_test::bits;

TEST_F(BilliardScriptTest, ABallMadeByTheScriptIsTheNativeRecord) {
  // Stationary and Normal from the constructor, the inertia and inverse mass of a solid
  // sphere, ordering and equality by identifier.
  EXPECT_EQ(script("BallRecord"), "2 Stationary Normal 0.2 True True -1 1 False True 2 2");
}

TEST_F(BilliardScriptTest, TheCushionIndexerNamesTheBadIndexAsItsParameter) {
  EXPECT_EQ(script("CushionIndexErrors"), "ArgumentOutOfRangeException 2 True | ArgumentOutOfRangeException -1 True");
}

TEST_F(BilliardScriptTest, TheConversionGeometryShadowAndConsoleAnswerByName) {
  EXPECT_EQ(script("Helpers"), "4 2 0 0 True False 6 6 9 2 2 True");
}

TEST_F(BilliardScriptTest, TheBuildersStepsAndTheHullOfAListSortedInPlace) {
  EXPECT_EQ(script("Builders"), "Cushion_3 3 Hole_1 0.05 True 4 0,0,1 2.24 0.156 True True");
}

TEST_F(BilliardScriptTest, PocketedBallsAndTheirMembership) { EXPECT_EQ(script("Pocketed"), "1,3 True False"); }

TEST_F(BilliardScriptTest, BallsInsideAndOutsideAnOutline) {
  // Balls at x = 0 and 0.1 lie in the square, 0.2 and 0.3 outside.
  EXPECT_EQ(script("InsideOutside"), "0,1 2,3 7 7 4 True 7");
}

TEST_F(BilliardScriptTest, EventQueriesWithAScriptPredicate) {
  // Balls 1 and 2 hit a cushion (the last event has both indices 0 and does not count); the
  // pocket event is found by the script's delegate; no match is the empty event.
  EXPECT_EQ(script("Events"), "2 3 2 9 None 0");
}

TEST_F(BilliardScriptTest, AStrikeFromTheScriptGivesTheNativeBits) {
  // The same solver, cue and ball built natively: the script's records crossed unchanged
  // (the strike writes the velocities; the motion follows at the next search).
  ovk::solvers::PhysicsSolver solver(billiards_test::tableConstants(true));
  ovk::objects::Cue cue(0, 0.567, 1.4732, 0.007, {0.75, 0.75, 0.87});
  ovk::objects::Ball ball(0, {-0.56, 0.0, 0.0}, engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f), 0.1555, 0.028575);
  ASSERT_TRUE(solver.ResolveBallCueImpact(ball, cue, 3.0, 10.0, 5.0, {0.2, 0.3}));
  solver.CacheCoeff(ball);
  ASSERT_EQ(ball.State, ovk::objects::Ball::StateType::Normal);
  ASSERT_GT(ball.Velocity.x, 0.0);
  EXPECT_EQ(script("Strike"), "True Normal Stationary " + bits(ball.Velocity) + " " + bits(ball.AngularVelocity) + " " +
                                  bits(ball.VelCoeff) + " " + bits(ball.AccCoeff) + " 0 " + bits(cue.InverseMass));
}

// The same table, shot and loop run natively: the script's log and queries must match to the
// bit.
std::string nativeShot() {
  using namespace ovk::objects;
  using ovk::solvers::PhysicsSolver;
  const engine::Quaternion rot(0.0f, 0.0f, 0.0f, 1.0f);
  std::vector<Ball> balls{Ball(0, {-0.56, 0.0, 0.0}, rot, 0.1555, 0.028575),
                          Ball(1, {0.5, 0.0, 0.01}, rot, 0.1555, 0.028575)};
  std::vector<Hole> holes;
  const double px[] = {-1.12, 0.0, 1.12, 1.12, 0.0, -1.12};
  const double pz[] = {-0.56, -0.56, -0.56, 0.56, 0.56, 0.56};
  for (int i = 0; i < 6; ++i) holes.emplace_back(i, 0.05, engine::double3{px[i], 0.0, pz[i]});
  std::vector<Cushion> cushions{Cushion(0, {-1.07, 0.0, -0.53}, {1.07, 0.0, -0.53}, 0.0114f),
                                Cushion(1, {1.09, 0.0, -0.51}, {1.09, 0.0, 0.51}, 0.0114f),
                                Cushion(2, {1.07, 0.0, 0.53}, {-1.07, 0.0, 0.53}, 0.0114f),
                                Cushion(3, {-1.09, 0.0, 0.51}, {-1.09, 0.0, -0.51}, 0.0114f)};
  PhysicsSolver solver(billiards_test::tableConstants(true));
  Cue cue(0, 0.567, 1.4732, 0.007, {0.75, 0.75, 0.87});
  const bool struck = solver.ResolveBallCueImpact(balls[0], cue, 4.0, 90.0, 0.0, {0.0, 0.0});
  balls[0].State = Ball::StateType::Struck;
  ovk::BilliardManagedScene managed(ovk::makeArray(balls), ovk::makeArray(holes), ovk::makeArray(cushions),
                                    ovk::makeArray<Polygon>());
  ovk::solvers::PhysicsScene scene(managed, engine::Allocator::Persistent);
  std::vector<Ball> sampled = scene.Balls.ToArray();
  solver.Step(scene, std::span<Ball>(sampled), 0.05);
  std::vector<PhysicsSolver::Event> events;
  std::string log;
  for (int n = 0; n < 300; ++n) {
    const PhysicsSolver::Event e = solver.GetNextEvent(scene);
    if (e.Type == PhysicsSolver::EventType::None) break;
    events.push_back(e);
    log += std::to_string(int(e.Type)) + " " + std::to_string(e.BallIndex) + " " + std::to_string(e.OtherIndex) + " " +
           bits(e.Time) + "\n";
    solver.Step(scene, e);
  }
  const std::vector<Ball> after = scene.Balls.ToArray();
  std::string pocketed;
  for (int id : UtilBilliards::GetPocketedBalls(ovk::makeArray(after)))
    pocketed += (pocketed.empty() ? "" : ",") + std::to_string(id);
  const PhysicsSolver::Event firstPocket = UtilBilliards::GetPhysicsSolverEvent(
      std::span<const PhysicsSolver::Event>(events),
      [](const PhysicsSolver::Event& e) { return e.Type == PhysicsSolver::EventType::PocketCollision; });
  std::string text =
      std::string(struck ? "True" : "False") + " " + std::to_string(events.size()) + " cushions " +
      std::to_string(UtilBilliards::GetDistinctCushionHitNum(std::span<const PhysicsSolver::Event>(events))) +
      " pocketed " + pocketed + " first " + std::to_string(int(firstPocket.Type)) + " " +
      std::to_string(firstPocket.BallIndex) + " " + bits(after[0].Position) + " " + bits(after[1].Position) + " " +
      bits(sampled[0].Position) + " 1.09\n" + log;
  scene.Dispose();
  return text;
}

TEST_F(BilliardScriptTest, AShotBuiltAndRunByTheScriptMatchesTheNativeRun) {
  const std::string expected = nativeShot();
  // The shot does something: the object ball is hit and events follow.
  EXPECT_GT(std::count(expected.begin(), expected.end(), '\n'), 3);
  EXPECT_EQ(script("Shot"), expected);
  EXPECT_EQ(script("Shot"), expected);
}

TEST_F(BilliardScriptTest, RootFindersAnswerThroughOutParameters) {
  // x^4 - 16 refined natively to the same bits; no interval to search for hi <= 0.
  double root = 0.0;
  ASSERT_TRUE(
      ovk::solvers::Poly4Solver::SmallestRealRoot(10.0, ovk::solvers::Poly4(1.0, 0.0, 0.0, 0.0, -16.0), root, 1e-12));
  EXPECT_EQ(script("Roots"), "True 2 True 2 True 2 True " + bits(root) + " False 0 0 5 -16");
}

TEST_F(BilliardScriptTest, TheShotInJobBatchesGivesTheSameEvents) {
  const std::string direct = nativeShot();
  const std::string header = direct.substr(0, direct.find('\n'));
  const std::string pocketed =
      header.substr(header.find("pocketed ") + 9, header.find(" first") - header.find("pocketed ") - 9);
  EXPECT_EQ(script("JobShot"), pocketed + " True" + direct.substr(direct.find('\n')));
}

TEST_F(BilliardScriptTest, TableComponentsAddedByTheScript) {
  EXPECT_EQ(script("Components"), "0.1555 0.028575 1 5 0.25 -0.125 5 0.567 0.87 0.007 True 2 0.01 0 True False True");
  engine::GameObject* host = engine::GameObject::Find("ball 5");
  ASSERT_TRUE(host);
  auto* ball = host->GetComponent<ovk::fendo::FendoBall>();
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->Identifier, 5);
  auto* cushion = host->GetComponent<ovk::fendo::FendoCushion>();
  ASSERT_TRUE(cushion && cushion->Points);
  EXPECT_EQ(cushion->Points->size(), 2u);
}

TEST_F(BilliardScriptTest, ATableOfComponentsConvertedAndShot) {
  // Two balls, six pockets and the closed polyline's seven segments (the third runs from
  // z = -0.5 to 0.5 on the x > 0 rail), positions widened from floats; the cue ball hits the
  // object ball, the rails take hits, nothing drops and both balls come to rest.
  EXPECT_EQ(script("ComponentTable"),
            "2 6 7 -0.5 0.5 1.125 0.0078125 True True BallCollision 0,1 True [] Stationary Stationary");
}

}  // namespace
