#include "module/billiards/solvers/search_culling.h"

#include <cmath>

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

void extend(double (&lo)[3], double (&hi)[3], const double3& p) {
  const double v[3] = {p.x, p.y, p.z};
  for (int k = 0; k < 3; ++k) {
    if (v[k] < lo[k]) lo[k] = v[k];
    if (v[k] > hi[k]) hi[k] = v[k];
  }
}

}  // namespace

SearchCulling::SearchCulling(const PhysicsSceneView& scene, bool planar, double segmentTolerance)
    : scene_(scene), tolerance_(largerOf(segmentTolerance, 0.0)) {
  ballCount_ = scene.Balls.size() < kBalls ? scene.Balls.size() : kBalls;
  for (std::size_t i = 0; i < ballCount_; ++i) {
    const Ball& ball = scene.Balls[i];
    BallBound& b = balls_[i];
    b.usable = moderate(ball.Position) && moderate(ball.VelCoeff) && moderate(ball.AccCoeff);
    b.pointQuartic = takesQuarticBranch(ball.AccCoeff, ball.VelCoeff);
    b.speed = engine::length(ball.VelCoeff);
    b.accel = engine::length(ball.AccCoeff);
    b.magnitude = largestCoordinate(ball.Position);
    b.ball = &ball;
  }

  // A segment's points as the contact search sees them: both ends of its contact line and the
  // far end of the part its closest-point clamp keeps (P0' + Dir * Distance), which differs
  // from P1' only when a script wrote the fields apart.
  segmentCount_ = scene.Cushions.size() < kSegments ? scene.Cushions.size() : kSegments;
  for (std::size_t l = 0; l < segmentCount_; ++l) {
    const objects::Cushion& c = scene.Cushions[l];
    Box& box = segments_[l];
    const double3 p0 = contactLinePoint(c.P0, c.Height, planar);
    const double3 p1 = contactLinePoint(c.P1, c.Height, planar);
    const double3 end = p0 + c.Dir * c.Distance;
    box.usable = moderate(p0) && moderate(p1) && moderate(c.Dir) && moderate(c.Distance) &&
                 moderate(end);
    box.lo[0] = box.hi[0] = p0.x;
    box.lo[1] = box.hi[1] = p0.y;
    box.lo[2] = box.hi[2] = p0.z;
    extend(box.lo, box.hi, p1);
    extend(box.lo, box.hi, end);
    box.magnitude = largerOf(largerOf(largestCoordinate(p0), largestCoordinate(p1)),
                             largestCoordinate(end));
  }

  for (std::size_t l = 0; l < segmentCount_;) {
    Group& g = groups_[groupCount_];
    Box& box = groupBoxes_[groupCount_];
    ++groupCount_;
    g.first = static_cast<std::int32_t>(l);
    box = segments_[l];
    const std::int32_t polyline = scene.Cushions[l].Identifier;
    for (++l; l < segmentCount_ && l - static_cast<std::size_t>(g.first) < kGroupSize &&
              scene.Cushions[l].Identifier == polyline;
         ++l) {
      const Box& next = segments_[l];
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

}  // namespace ovk::solvers
