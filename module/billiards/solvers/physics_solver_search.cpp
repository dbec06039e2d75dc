// The next-event search and the contact times behind it.

#include <cmath>

#include "module/billiards/solvers/physics_solver.h"
#include "module/billiards/solvers/poly4.h"
#include "module/billiards/solvers/search_culling.h"

namespace ovk::solvers {

namespace {

using objects::Ball;

// The pair masks cover the balls the bounds know.
constexpr std::int32_t kMaskedBalls = static_cast<std::int32_t>(SearchCulling::kBalls);
static_assert(SearchCulling::kBalls <= 64, "a pair mask has 64 bits");

bool moves(Ball::MotionType motion) { return (static_cast<std::int32_t>(motion) & PhysicsSolver::MovementMask) != 0; }

}  // namespace

PhysicsSolver::Event PhysicsSolver::GetNextEvent(const PhysicsSceneView& scene) const {
  double best = Infinity;
  Event found;
  found.Time = Infinity;
  found.BallId = -1;
  found.OtherBallId = -1;
  // A candidate replaces the event so far when it is strictly earlier; a NaN time is
  // accepted too (it is not >= best). Fields a stage does not write keep their values.
  const auto accept = [&](double t) {
    if (t >= best) return false;
    best = t;
    return true;
  };
  const auto finish = [&] {
    found.Time = best;
    return found;
  };

  const std::int32_t ballCount = static_cast<std::int32_t>(scene.Balls.size());
  for (std::int32_t i = 0; i < ballCount; ++i) {
    const Ball& ball = scene.Balls[i];
    Ball::MotionType motion{};
    const double t = GetMotionTransitionEvent(ball, motion);
    if (!accept(t)) continue;
    found.Motion = motion;
    found.BallId = ball.Identifier;
    found.Type = EventType::StateTransition;
    found.BallIndex = i;
    if (t == 0.0) return finish();
  }

  // The bounds are made once stage 1 is through: a moving ball has a finite transition time
  // by then, so best is usually short and most candidates are out of reach.
  SearchCulling bounds(scene, _mode == SearchMode::Culled, _constants.Planar, _constants.CushionSolverErrorTolerance);
  SearchCulling* const culling = _mode == SearchMode::Culled ? &bounds : nullptr;
  if (culling) culling->prepare(best);

  for (std::int32_t i = 0; i < ballCount; ++i) {
    const Ball& first = scene.Balls[i];
    if (first.State != Ball::StateType::Normal) continue;
    // The partners ball i may meet before best (every one without the bounds).
    const std::uint64_t mayMeet = culling ? culling->mayMeet(i) : ~std::uint64_t{0};
    for (std::int32_t j = i + 1; j < ballCount; ++j) {
      if (j < kMaskedBalls && ((mayMeet >> j) & 1) == 0) continue;
      const Ball& second = scene.Balls[j];
      if (second.State != Ball::StateType::Normal) continue;
      if (((static_cast<std::int32_t>(first.Motion) | static_cast<std::int32_t>(second.Motion)) & MovementMask) == 0) {
        continue;
      }
      const double t = GetBall2BallCollisionEvent(first, second, best);
      if (!accept(t)) continue;
      found.BallId = first.Identifier;
      found.OtherBallId = second.Identifier;
      found.Type = EventType::BallCollision;
      found.BallIndex = i;
      found.OtherIndex = j;
      if (t == 0.0) return finish();
      if (culling) culling->prepare(best);  // tighter reaches for the shorter time
    }
  }

  // Pockets, then cushion segments, for every Normal ball that moves.
  const auto movingNormal = [&](std::int32_t i) {
    const Ball& ball = scene.Balls[i];
    return ball.State == Ball::StateType::Normal && moves(ball.Motion);
  };
  const std::int32_t holeCount = static_cast<std::int32_t>(scene.Holes.size());
  if (culling) culling->prepare(best);
  for (std::int32_t i = 0; i < ballCount; ++i) {
    if (!movingNormal(i)) continue;
    const Ball& ball = scene.Balls[i];
    const bool mayBeOverdue = culling && MayBeBeyondPocketBound(ball);
    if (culling && !mayBeOverdue && culling->awayFromTable(i, best)) continue;
    for (std::int32_t k = 0; k < holeCount; ++k) {
      const objects::Hole& hole = scene.Holes[k];
      // A ball beyond the pocket's boundary line is fired at 0 when no root is found, so
      // only the others may be skipped.
      if (culling && culling->pocketOutOfReach(i, hole, best) &&
          !(mayBeOverdue && IsBallUpperPocketBound(ball, hole))) {
        continue;
      }
      const double t = GetBall2PocketCollisionEvent(ball, hole, best);
      if (!accept(t)) continue;
      found.BallId = ball.Identifier;
      found.Type = EventType::PocketCollision;
      found.BallIndex = i;
      found.OtherIndex = k;
      if (t == 0.0) return finish();
    }
  }
  const std::int32_t cushionCount = static_cast<std::int32_t>(scene.Cushions.size());
  if (culling) culling->prepare(best);
  for (std::int32_t i = 0; i < ballCount; ++i) {
    if (!movingNormal(i)) continue;
    const Ball& ball = scene.Balls[i];
    // Segment l is tried; false when the search is over.
    const auto trySegment = [&](std::int32_t l) {
      int vertex = -1;
      const double t = GetBall2CushionCollisionEvent(ball, scene.Cushions[l], best, vertex);
      if (!accept(t)) return true;
      found.VertexIndex = vertex;
      found.BallId = ball.Identifier;
      found.Type = EventType::CushionCollision;
      found.BallIndex = i;
      found.OtherIndex = l;
      return t != 0.0;
    };
    std::int32_t l = 0;
    if (culling && culling->awayFromTable(i, best)) {
      l = culling->coveredSegments();  // all of them
    } else if (culling) {
      // Segments in groups first: a ball far from a whole group skips it at once.
      for (std::size_t g = 0; g < culling->groupCount(); ++g) {
        const SearchCulling::Group& group = culling->group(g);
        if (culling->groupOutOfReach(i, g, best)) continue;
        for (l = group.first; l < group.end; ++l) {
          if (culling->segmentOutOfReach(i, l, best)) continue;
          if (!trySegment(l)) return finish();
        }
      }
      l = culling->coveredSegments();
    }
    for (; l < cushionCount; ++l) {
      if (!trySegment(l)) return finish();
    }
  }
  return finish();
}

double PhysicsSolver::RunPolySolver(const double3& A, const double3& B, const double3& C, double D, double timeBound,
                                    bool isUpperBound) const {
  // |A t^2 + B t + C|^2 - D^2.
  const Poly4 poly(engine::dot(A, A), engine::dot(A, B) + engine::dot(A, B),
                   engine::dot(B, B) + (engine::dot(A, C) + engine::dot(A, C)), engine::dot(B, C) + engine::dot(B, C),
                   engine::dot(C, C) - D * D);
  double root = 0.0;
  if (poly.SmallestPositiveRoot(timeBound, _constants.PolynomialErrorBound, root, isUpperBound) && root >= 0.0) {
    return root;
  }
  return Infinity;
}

double PhysicsSolver::GetBall2BallCollisionEvent(const Ball& ball1, const Ball& ball2, double timeBound) const {
  const double D = ball1.Radius + ball2.Radius;
  const double3 dp = ball1.Position - ball2.Position;
  if (engine::length(dp) - D < 0.0 && engine::dot(ball1.Velocity - ball2.Velocity, dp) <= 0.0) {
    return 0.0;  // overlapping and not separating
  }
  // Overlapping balls that separate get the moment they stop overlapping.
  return RunPolySolver(ball1.AccCoeff - ball2.AccCoeff, ball1.VelCoeff - ball2.VelCoeff, dp, D, timeBound, false);
}

double PhysicsSolver::GetBall2PointCollisionEvent(const Ball& ball, const double3& p0, double timeBound) const {
  if (engine::length(ball.Position - p0) - ball.Radius < 0.0) return 0.0;
  return RunPolySolver(ball.AccCoeff, ball.VelCoeff, ball.Position - p0, ball.Radius, timeBound, false);
}

engine::double3 PhysicsSolver::GetClosestPointOnLineSegment(const double3& pos, const double3& p0, const double3& dir,
                                                            double dist) {
  double s = engine::dot(pos - p0, dir);
  if (s > dist || std::isnan(s)) s = dist;
  if (s < 0.0 || std::isnan(s)) s = 0.0;
  return p0 + dir * s;
}

// The answer becomes isUpperBound in the quartic solver, where it settles what a failed root
// search means: contact now if true, no contact if false. For cushion 0, z = -0.53 gives -0.01 <=
// 0 and so true, while z = -0.51 gives false.
bool PhysicsSolver::IsBallUpperCushionBound(const Ball& ball, int cushionId) {
  // The boundary lines of the standard table's six cushions: a ball touching a cushion lies
  // beyond its line already.
  const double x = ball.Position.x;
  const double z = ball.Position.z;
  switch (cushionId) {
    case 0:
    case 2:
      return z < 0.0 && z + 0.52 <= 0.0;
    case 1:
      return x < 0.0 && x + 1.08 <= 0.0;
    case 3:
    case 4:
      return z > 0.0 && z + (-0.52) >= 0.0;
    case 5:
      return x > 0.0 && x + (-1.08) >= 0.0;
    default:
      return false;
  }
}

// Serves the solver as IsBallUpperCushionBound does, but the ball must also be nearly level with
// the pocket. With x = 1.10, hx = 1.09 and z - hz = 0.02 it is true; with z - hz = 0.3 it is
// false.
bool PhysicsSolver::IsBallUpperPocketBound(const Ball& ball, const objects::Hole& hole) {
  // Beyond a boundary line beside the pocket and beyond the pocket's centre.
  const double x = ball.Position.x;
  const double z = ball.Position.z;
  const double hx = hole.Position.x;
  const double hz = hole.Position.z;
  if ((x > 0.0 && x + (-1.08) >= 0.0 && hx > 0.0 && x - hx >= 0.0) ||
      (x < 0.0 && x + 1.08 <= 0.0 && hx < 0.0 && x - hx <= 0.0)) {
    return std::fabs(z - hz) < 0.05;
  }
  if ((z > 0.0 && z + (-0.52) >= 0.0 && hz > 0.0 && z - hz >= 0.0) ||
      (z < 0.0 && z + 0.52 <= 0.0 && hz < 0.0 && z - hz <= 0.0)) {
    return std::fabs(x - hx) < 0.05;
  }
  return false;
}

bool PhysicsSolver::MayBeBeyondPocketBound(const Ball& ball) {
  // The ball's half of each condition of IsBallUpperPocketBound.
  const double x = ball.Position.x;
  const double z = ball.Position.z;
  return (x > 0.0 && x + (-1.08) >= 0.0) || (x < 0.0 && x + 1.08 <= 0.0) || (z > 0.0 && z + (-0.52) >= 0.0) ||
         (z < 0.0 && z + 0.52 <= 0.0);
}

double PhysicsSolver::GetBall2CushionCollisionEvent(const Ball& ball, const objects::Cushion& cushion, double timeBound,
                                                    int& vertex) const {
  vertex = -1;
  // The contact line runs at the cushion's height unless the table is planar (the impact
  // does the opposite).
  const double3 p0 = contactLinePoint(cushion.P0, cushion.Height, _constants.Planar);
  const double3 p1 = contactLinePoint(cushion.P1, cushion.Height, _constants.Planar);
  const double3 closest = GetClosestPointOnLineSegment(ball.Position, p0, cushion.Dir, cushion.Distance);
  if (engine::length(closest - ball.Position) - ball.Radius < 0.0) return 0.0;

  // When the centre comes within Radius of the infinite line through p0.
  const double t = RunPolySolver(engine::cross(ball.AccCoeff, cushion.Dir), engine::cross(ball.VelCoeff, cushion.Dir),
                                 engine::cross(ball.Position - p0, cushion.Dir), ball.Radius, timeBound,
                                 IsBallUpperCushionBound(ball, cushion.Identifier));
  if (t >= Infinity) return Infinity;

  const double3 centre{((ball.AccCoeff.x * t) + ball.VelCoeff.x) * t + ball.Position.x,
                       ((ball.AccCoeff.y * t) + ball.VelCoeff.y) * t + ball.Position.y,
                       ((ball.AccCoeff.z * t) + ball.VelCoeff.z) * t + ball.Position.z};
  const double3 onSegment = GetClosestPointOnLineSegment(centre, p0, cushion.Dir, cushion.Distance);
  if (engine::length(onSegment - centre) - ball.Radius < _constants.CushionSolverErrorTolerance) {
    return t;
  }

  // The line is met beside the segment: try the ends, P0 first.
  const double t0 = GetBall2PointCollisionEvent(ball, p0, timeBound);
  if (t0 < Infinity) {
    vertex = 0;
    return t0;
  }
  const double t1 = GetBall2PointCollisionEvent(ball, p1, timeBound);
  if (t1 < Infinity) {
    vertex = 1;
    return t1;
  }
  return Infinity;
}

// The radii are added, so contact begins when the ball's edge reaches the hole's. Unlike a pair of
// balls, an overlap counts whatever the direction of travel; Step then marks the ball Pocketed, so
// it cannot fire again.
double PhysicsSolver::GetBall2PocketCollisionEvent(const Ball& ball, const objects::Hole& hole,
                                                   double timeBound) const {
  const double D = ball.Radius + hole.Radius;
  if (engine::length(ball.Position - hole.Position) - D < 0.0) return 0.0;
  return RunPolySolver(ball.AccCoeff, ball.VelCoeff, ball.Position - hole.Position, D, timeBound,
                       IsBallUpperPocketBound(ball, hole));
}

}  // namespace ovk::solvers
