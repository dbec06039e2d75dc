#pragma once
// A small billiards table for the tests: the rails and pockets of a 2.24 by 1.12 table with
// the cushion identifiers the solver's boundary lines expect, tuning constants in metres and
// seconds, and a scene that owns its buffers.

#include <functional>
#include <string>
#include <vector>

#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/solvers/physics_scene_view.h"
#include "module/billiards/solvers/physics_solver.h"
#include "module/billiards/solvers/physics_solver_constants.h"

namespace billiards_test {

using ovk::objects::Ball;
using ovk::objects::Cue;
using ovk::objects::Cushion;
using ovk::objects::Hole;
using ovk::solvers::PhysicsSceneView;
using ovk::solvers::PhysicsSolver;
using ovk::solvers::PhysicsSolverConstants;
using Event = PhysicsSolver::Event;
using EventType = PhysicsSolver::EventType;
using Motion = Ball::MotionType;
using State = Ball::StateType;

inline constexpr double kBallRadius = 0.028575;
inline constexpr double kBallMass = 0.1555;

// Cloth, cushion and ball laws of a pool table in metres and seconds (also used by the
// solver benchmark).
inline PhysicsSolverConstants tableConstants(bool planar) {
  PhysicsSolverConstants c;
  c.Gravity = 9.81;
  c.SlidingFriction = 0.2;
  c.SpinningFriction = 0.044;
  c.RollingFriction = 0.01;
  c.BallToSlateImpactParameters = {0.5, 0.0, 0.2};
  c.BallToCushionImpactParameters = {0.8, 0.0, 0.15};
  c.BallToBallImpactParameters = {0.95, 0.0, 0.05};
  c.SleepVelocity = 1e-4;
  c.SleepAngularVelocity = 1e-3;
  c.PolynomialErrorBound = 1e-10;
  c.CushionSolverErrorTolerance = 1e-6;
  c.CollisionAppliedDisplacement = 1e-6;
  c.Planar = planar;
  return c;
}

Ball ballAt(int id, double x, double z);
Cue standardCue();

struct TableScene {
  std::vector<Ball> balls;
  std::vector<Hole> holes;
  std::vector<Cushion> cushions;

  PhysicsSceneView view() { return {balls, holes, cushions}; }
};

// Six pockets of radius 0.05 and six cushion polylines of three segments each.
TableScene standardTable();

// Searches and applies events until nothing happens or `cap` events were found; the visitor
// sees each event and the scene after it was applied.
int runEvents(const PhysicsSolver& solver, TableScene& scene, int cap,
              const std::function<void(const Event&, const TableScene&)>& visit = {});

// Exact text of an event and of every ball after it: doubles as hexadecimal floats.
std::string describe(const Event& e, const TableScene& scene);

}  // namespace billiards_test
