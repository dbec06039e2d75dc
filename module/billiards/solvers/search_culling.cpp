#include "module/billiards/solvers/search_culling.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "module/billiards/solvers/physics_solver.h"
#include "module/billiards/solvers/solver_math.h"

namespace ovk::solvers {

namespace {

using engine::double3;
using objects::Ball;
using namespace culling_detail;

bool moderate(double v) { return std::fabs(v) <= kLargestCoordinate; }  // false for NaN
bool moderate(const double3& v) { return moderate(v.x) && moderate(v.y) && moderate(v.z); }

double largestCoordinate(const double3& v) {
  return largerOf(largerOf(std::fabs(v.x), std::fabs(v.y)), std::fabs(v.z));
}

void include(double (&lo)[3], double (&hi)[3], const double3& p) {
  const double v[3] = {p.x, p.y, p.z};
  for (int k = 0; k < 3; ++k) {
    if (v[k] < lo[k]) lo[k] = v[k];
    if (v[k] > hi[k]) hi[k] = v[k];
  }
}

// An empty buffer may have no memory at all.
bool sameBytes(const void* a, const void* b, std::size_t bytes) { return bytes == 0 || std::memcmp(a, b, bytes) == 0; }

// How far apart two intervals are (0 when they overlap).
double gap(double lo1, double hi1, double lo2, double hi2) {
  if (lo2 > hi1) return lo2 - hi1;
  if (lo1 > hi2) return lo1 - hi2;
  return 0.0;
}

}  // namespace

SearchCulling::SearchCulling(const PhysicsSceneView& scene, bool enabled, bool planar, double segmentTolerance)
    : scene_(scene),
      planar_(planar),
      tolerance_(largerOf(segmentTolerance, 0.0)),
      prepared_(std::numeric_limits<double>::quiet_NaN()),
      ballCount_(0),
      table_(nullptr),
      normalMask_(0),
      movingMask_(0) {
  if (!enabled) return;
  ballCount_ = scene.Balls.size() < kBalls ? scene.Balls.size() : kBalls;
  for (std::size_t i = 0; i < ballCount_; ++i) {
    const Ball& ball = scene.Balls[i];
    BallBound& b = balls_[i];
    b.usable = moderate(ball.Position) && moderate(ball.VelCoeff) && moderate(ball.AccCoeff) && ball.Radius >= 0.0 &&
               moderate(ball.Radius);
    b.pointQuartic = takesQuarticBranch(ball.AccCoeff, ball.VelCoeff);
    b.x = ball.Position.x;
    b.y = ball.Position.y;
    b.z = ball.Position.z;
    // A ball at rest has zero coefficients; their length is 0 without the square root.
    const double3 zero{};
    b.speed = ball.VelCoeff == zero ? 0.0 : engine::length(ball.VelCoeff);
    b.accel = ball.AccCoeff == zero ? 0.0 : engine::length(ball.AccCoeff);
    b.magnitude = largestCoordinate(ball.Position);
    px_[i] = b.x;
    py_[i] = b.y;
    pz_[i] = b.z;
    if (ball.State == Ball::StateType::Normal) {
      normalMask_ |= std::uint64_t{1} << i;
      if ((static_cast<std::int32_t>(ball.Motion) & PhysicsSolver::MovementMask) != 0) {
        movingMask_ |= std::uint64_t{1} << i;
      }
    }
  }
  table_ = tableBoundsFor(scene, planar, tolerance_);
}

const SearchCulling::TableBounds* SearchCulling::tableBoundsFor(const PhysicsSceneView& scene, bool planar,
                                                                double tolerance) {
  if (scene.Cushions.size() > kSegments || scene.Holes.size() > kHoles) return nullptr;
  // One per thread (a search runs on one thread from start to end), made on the thread's
  // first search so that threads that never search carry none of it.
  thread_local std::unique_ptr<TableBounds> cached;
  thread_local bool made = false;
  if (!cached) cached = std::make_unique<TableBounds>();
  TableBounds& table = *cached;
  const std::size_t cushionBytes = scene.Cushions.size() * sizeof(objects::Cushion);
  const std::size_t holeBytes = scene.Holes.size() * sizeof(objects::Hole);
  if (made && table.cushionCount == scene.Cushions.size() && table.holeCount == scene.Holes.size() &&
      table.planar == planar &&
      std::bit_cast<std::uint64_t>(table.tolerance) == std::bit_cast<std::uint64_t>(tolerance) &&
      sameBytes(table.cushions, scene.Cushions.data(), cushionBytes) &&
      sameBytes(table.holes, scene.Holes.data(), holeBytes)) {
    return &table;
  }
  table.cushionCount = scene.Cushions.size();
  table.holeCount = scene.Holes.size();
  table.planar = planar;
  table.tolerance = tolerance;
  if (cushionBytes > 0) std::memcpy(table.cushions, scene.Cushions.data(), cushionBytes);
  if (holeBytes > 0) std::memcpy(table.holes, scene.Holes.data(), holeBytes);
  buildGroups(table);
  buildGrid(table);
  made = true;
  return &table;
}

void SearchCulling::segmentBox(const objects::Cushion& c, bool planar, Box& box) {
  // The segment's points as the contact search sees them: both ends of its contact line and
  // the far end of the part its closest-point clamp keeps (P0' + Dir * Distance), which
  // differs from P1' only when a script wrote the fields apart.
  const double3 p0 = contactLinePoint(c.P0, c.Height, planar);
  const double3 p1 = contactLinePoint(c.P1, c.Height, planar);
  const double3 end = p0 + c.Dir * c.Distance;
  box.usable = moderate(p0) && moderate(p1) && moderate(c.Dir) && moderate(c.Distance) && moderate(end);
  box.lo[0] = box.hi[0] = p0.x;
  box.lo[1] = box.hi[1] = p0.y;
  box.lo[2] = box.hi[2] = p0.z;
  include(box.lo, box.hi, p1);
  include(box.lo, box.hi, end);
  box.magnitude = largerOf(largerOf(largestCoordinate(p0), largestCoordinate(p1)), largestCoordinate(end));
}

void SearchCulling::buildGroups(TableBounds& table) {
  // Consecutive segments of one polyline, each group with the box of its members.
  table.segmentCount = table.cushionCount;
  table.groupCount = 0;
  for (std::size_t l = 0; l < table.segmentCount;) {
    Group& g = table.groups[table.groupCount];
    Box& box = table.groupBoxes[table.groupCount];
    ++table.groupCount;
    g.first = static_cast<std::int32_t>(l);
    segmentBox(table.cushions[l], table.planar, box);
    const std::int32_t polyline = table.cushions[l].Identifier;
    for (++l; l < table.segmentCount && l - static_cast<std::size_t>(g.first) < kGroupSize &&
              table.cushions[l].Identifier == polyline;
         ++l) {
      Box next;
      segmentBox(table.cushions[l], table.planar, next);
      box.usable = box.usable && next.usable;
      for (int k = 0; k < 3; ++k) {
        if (next.lo[k] < box.lo[k]) box.lo[k] = next.lo[k];
        if (next.hi[k] > box.hi[k]) box.hi[k] = next.hi[k];
      }
      box.magnitude = largerOf(box.magnitude, next.magnitude);
    }
    g.end = static_cast<std::int32_t>(l);
  }
}

void SearchCulling::buildGrid(TableBounds& table) {
  // Every pocket and cushion group as a rectangle in x-z (a pocket: its centre) with the
  // part of its contact limit that belongs to it: a pocket's radius, a group's tolerance and
  // coordinate slack (see boxOutOfReach). Distances in x-z are at most those in space.
  table.gridUsable = false;
  struct Feature {
    double x0, x1, z0, z1, extra;
  };
  Feature features[kSegments + kHoles];
  std::size_t count = 0;
  for (std::size_t g = 0; g < table.groupCount; ++g) {
    const Box& box = table.groupBoxes[g];
    if (!box.usable) return;
    features[count++] = {box.lo[0], box.hi[0], box.lo[2], box.hi[2],
                         table.tolerance * (1.0 + kSlack) + kSlack * box.magnitude};
  }
  for (std::size_t k = 0; k < table.holeCount; ++k) {
    const objects::Hole& hole = table.holes[k];
    if (!(hole.Radius >= 0.0) || !moderate(hole.Radius) || !moderate(hole.Position)) return;
    features[count++] = {hole.Position.x, hole.Position.x, hole.Position.z, hole.Position.z,
                         hole.Radius * (1.0 + kSlack)};
  }
  if (count == 0) return;

  double x0 = features[0].x0, x1 = features[0].x1, z0 = features[0].z0, z1 = features[0].z1;
  for (std::size_t f = 1; f < count; ++f) {
    x0 = features[f].x0 < x0 ? features[f].x0 : x0;
    x1 = features[f].x1 > x1 ? features[f].x1 : x1;
    z0 = features[f].z0 < z0 ? features[f].z0 : z0;
    z1 = features[f].z1 > z1 ? features[f].z1 : z1;
  }
  const double size = largerOf(x1 - x0, z1 - z0);
  if (!(size > 0.0) || !(size < kLargestCoordinate)) return;
  const double cell = size / kGridCells;
  table.x0 = x0;
  table.z0 = z0;
  table.cellsPerUnit = 1.0 / cell;
  const auto cellsAlong = [&](double extent) {
    const int n = static_cast<int>(extent / cell) + 1;
    return n < kGridCells ? n : kGridCells;
  };
  table.nx = cellsAlong(x1 - x0);
  table.nz = cellsAlong(z1 - z0);
  // A ball is looked up by rounded arithmetic, so each cell stands for a little more than
  // itself, and the distances lose a little more than their own rounding.
  const double guard = kSlack * ((size + std::fabs(x0)) + std::fabs(z0));
  for (int iz = 0; iz < table.nz; ++iz) {
    const double cz0 = (z0 + iz * cell) - guard, cz1 = (z0 + (iz + 1) * cell) + guard;
    for (int ix = 0; ix < table.nx; ++ix) {
      const double cx0 = (x0 + ix * cell) - guard, cx1 = (x0 + (ix + 1) * cell) + guard;
      double nearest = std::numeric_limits<double>::infinity();
      for (std::size_t f = 0; f < count; ++f) {
        const Feature& ft = features[f];
        const double dx = gap(cx0, cx1, ft.x0, ft.x1), dz = gap(cz0, cz1, ft.z0, ft.z1);
        const double clear = std::sqrt(dx * dx + dz * dz) - ft.extra;
        if (clear < nearest) nearest = clear;
      }
      table.clearance[iz * table.nx + ix] = nearest - guard;
    }
  }
  table.gridUsable = true;
}

void SearchCulling::prepare(double t) {
  if (std::bit_cast<std::uint64_t>(t) == std::bit_cast<std::uint64_t>(prepared_)) return;
  prepared_ = t;
  const bool bounded = t >= 0.0 && t <= kLargestTime;  // false for NaN
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (std::size_t i = 0; i < ballCount_; ++i) {
    BallBound& b = balls_[i];
    if (!b.usable || !bounded) {
      b.reach = b.limit = nan;
      continue;
    }
    const double R = scene_.Balls[i].Radius;
    b.reach = b.speed * t + (b.accel * t) * t;
    b.limit = (R + 3.0 * b.reach) + kSlack * (R + b.reach);
  }
  for (std::size_t i = 0; i < ballCount_; ++i) limit_[i] = balls_[i].limit;
}

bool SearchCulling::segmentOutOfReach(std::int32_t i, std::int32_t l, double best) const {
  const BallBound* b = bound(i, best);
  if (!b || !table_ || static_cast<std::size_t>(l) >= table_->segmentCount) return false;
  Box box;
  segmentBox(scene_.Cushions[static_cast<std::size_t>(l)], planar_, box);
  return boxOutOfReach(*b, box);
}

}  // namespace ovk::solvers
