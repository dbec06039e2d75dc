#include "module/billiards/solvers/search_culling.h"

#include <cmath>
#include <limits>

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

}  // namespace

SearchCulling::SearchCulling(const PhysicsSceneView& scene, bool enabled, bool planar,
                             double segmentTolerance)
    : scene_(scene),
      planar_(planar),
      tolerance_(largerOf(segmentTolerance, 0.0)),
      prepared_(std::numeric_limits<double>::quiet_NaN()),
      ballCount_(0),
      segmentCount_(0),
      groupCount_(0) {
  if (!enabled) return;
  ballCount_ = scene.Balls.size() < kBalls ? scene.Balls.size() : kBalls;
  for (std::size_t i = 0; i < ballCount_; ++i) {
    const Ball& ball = scene.Balls[i];
    BallBound& b = balls_[i];
    b.usable = moderate(ball.Position) && moderate(ball.VelCoeff) && moderate(ball.AccCoeff) &&
               ball.Radius >= 0.0 && moderate(ball.Radius);
    b.pointQuartic = takesQuarticBranch(ball.AccCoeff, ball.VelCoeff);
    b.x = ball.Position.x;
    b.y = ball.Position.y;
    b.z = ball.Position.z;
    b.speed = engine::length(ball.VelCoeff);
    b.accel = engine::length(ball.AccCoeff);
    b.magnitude = largestCoordinate(ball.Position);
  }

  // Groups of consecutive segments of one polyline, each with the box of its members.
  segmentCount_ = scene.Cushions.size() < kSegments ? scene.Cushions.size() : kSegments;
  for (std::size_t l = 0; l < segmentCount_;) {
    Group& g = groups_[groupCount_];
    Box& box = groupBoxes_[groupCount_];
    ++groupCount_;
    g.first = static_cast<std::int32_t>(l);
    segmentBox(l, box);
    const std::int32_t polyline = scene.Cushions[l].Identifier;
    for (++l; l < segmentCount_ && l - static_cast<std::size_t>(g.first) < kGroupSize &&
              scene.Cushions[l].Identifier == polyline;
         ++l) {
      Box next;
      segmentBox(l, next);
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

void SearchCulling::segmentBox(std::size_t l, Box& box) const {
  // The segment's points as the contact search sees them: both ends of its contact line and
  // the far end of the part its closest-point clamp keeps (P0' + Dir * Distance), which
  // differs from P1' only when a script wrote the fields apart.
  const objects::Cushion& c = scene_.Cushions[l];
  const double3 p0 = contactLinePoint(c.P0, c.Height, planar_);
  const double3 p1 = contactLinePoint(c.P1, c.Height, planar_);
  const double3 end = p0 + c.Dir * c.Distance;
  box.usable = moderate(p0) && moderate(p1) && moderate(c.Dir) && moderate(c.Distance) &&
               moderate(end);
  box.lo[0] = box.hi[0] = p0.x;
  box.lo[1] = box.hi[1] = p0.y;
  box.lo[2] = box.hi[2] = p0.z;
  include(box.lo, box.hi, p1);
  include(box.lo, box.hi, end);
  box.magnitude =
      largerOf(largerOf(largestCoordinate(p0), largestCoordinate(p1)), largestCoordinate(end));
}

void SearchCulling::prepare(double t) {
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
}

bool SearchCulling::segmentOutOfReach(std::int32_t i, std::int32_t l, double best) const {
  const BallBound* b = bound(i, best);
  if (!b || static_cast<std::size_t>(l) >= segmentCount_) return false;
  Box box;
  segmentBox(static_cast<std::size_t>(l), box);
  return boxOutOfReach(*b, box);
}

}  // namespace ovk::solvers
