#pragma once
// Bounds that let the next-event search skip candidates that provably cannot be its result:
// a ball pair, a pocket or a cushion segment whose bodies stay too far apart to touch before
// the best time found so far. A skipped candidate would have returned no time, or a time not
// earlier than the best, so the search reports the same event bit for bit; the argument and
// its margins are written down in docs/billiards_search_culling.md.
//
// Every test is written so that a NaN anywhere, an overflow or a value outside the range the
// argument covers answers "cannot skip", and the search then evaluates the candidate as it
// always does.

#include <array>
#include <cstddef>
#include <cmath>
#include <cstdint>

#include "engine/math/double3.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/solvers/physics_scene_view.h"

namespace ovk::solvers {

// The end of a cushion segment's contact line: raised by the cushion's height unless the
// table is planar. The contact search and the bounds share it, so both see the same bits.
inline engine::double3 contactLinePoint(const engine::double3& point, float height, bool planar) {
  if (planar) return point;
  return point + engine::double3{0.0, 1.0, 0.0} * static_cast<double>(height);
}

class SearchCulling {
 public:
  // Bounds for the scene as it stands; `planar` and `segmentTolerance` are the solver's
  // `Planar` and `CushionSolverErrorTolerance`.
  SearchCulling(const PhysicsSceneView& scene, bool planar, double segmentTolerance);

  // Balls i and j cannot touch within best: their contact search returns no time earlier
  // than best.
  bool pairCannotMeet(std::int32_t i, std::int32_t j, double best) const;
  // Ball i cannot reach hole k within best. The caller still checks the overdue flag, which
  // makes the search fire at 0 when no root is found.
  bool pocketOutOfReach(std::int32_t i, const objects::Hole& hole, double best) const;
  // Ball i cannot reach any segment of cushion group g, or segment l, within best: neither
  // the segment nor its two ends yield a time earlier than best.
  bool groupOutOfReach(std::int32_t i, std::size_t g, double best) const;
  bool segmentOutOfReach(std::int32_t i, std::int32_t l, double best) const;

  // Runs of consecutive segments of one cushion polyline, at most kGroupSize long, that
  // cover the first coveredSegments() segments in order; later ones are never skipped.
  struct Group {
    std::int32_t first = 0;
    std::int32_t end = 0;  // one past the last
  };
  std::size_t groupCount() const { return groupCount_; }
  std::int32_t coveredSegments() const { return static_cast<std::int32_t>(segmentCount_); }
  const Group& group(std::size_t g) const { return groups_[g]; }

  static constexpr std::size_t kBalls = 64;     // balls beyond this many are never skipped
  static constexpr std::size_t kSegments = 128;  // nor segments beyond this many
  static constexpr std::size_t kGroupSize = 4;

 private:
  // Plain records, filled for the entries in use only: the search makes these bounds once
  // per event, so nothing is cleared that is not used.
  struct BallBound {
    bool usable;        // finite, moderate position and motion coefficients
    bool pointQuartic;  // its contacts with a fixed point take the quartic root finder
    double speed;       // |VelCoeff|
    double accel;       // |AccCoeff|
    double magnitude;   // largest |coordinate| of the position
    const objects::Ball* ball;
  };
  struct Box {
    bool usable;
    double lo[3], hi[3];
    double magnitude;  // largest |coordinate| of the corners
  };

  const BallBound* bound(std::int32_t i) const;
  // How far ball i may move from where it is within t (at least).
  double reach(const BallBound& b, double t) const;
  bool boxOutOfReach(const BallBound& b, const objects::Ball& ball, const Box& box,
                     double best) const;

  const PhysicsSceneView& scene_;
  double tolerance_;
  std::size_t ballCount_ = 0;     // bounded balls
  std::size_t segmentCount_ = 0;  // segments with a box (the groups cover exactly these)
  std::size_t groupCount_ = 0;
  std::array<BallBound, kBalls> balls_;
  std::array<Box, kSegments> segments_;
  std::array<Box, kSegments> groupBoxes_;
  std::array<Group, kSegments> groups_;
};

namespace culling_detail {

// Relative slack on every distance compared. The rounding of the contact searches and of
// these bounds is below 1e-14 of the magnitudes involved; 1e-9 leaves room to spare.
inline constexpr double kSlack = 1e-9;
// Positions, distances and times beyond these are never skipped: below them no product the
// root finder forms can overflow (see the proof).
inline constexpr double kLargestCoordinate = 1e15;
inline constexpr double kLargestTime = 1e30;

// Within best the two bodies cannot come within D of each other when they are apart by more
// than D + 3 * reach now (plus the slack): the quartic's Bernstein coefficients on [0, best]
// are then all positive, even as rounded, so the root finder finds nothing there.
inline bool fartherThan(double distanceSquared, double D, double reach, double extraScale) {
  if (!(D >= 0.0)) return false;
  const double limit = (D + 3.0 * reach) + kSlack * ((D + reach) + extraScale);
  return distanceSquared > limit * limit &&
         distanceSquared <= kLargestCoordinate * kLargestCoordinate;
}

inline bool boundedTime(double t) { return t >= 0.0 && t <= kLargestTime; }  // false for NaN

// The root finder takes its quadratic branch, which ignores the time bound, exactly when
// both leading coefficients are this small. The expressions are the ones the contact search
// builds, so the answer is exact.
inline bool takesQuarticBranch(const engine::double3& A, const engine::double3& B) {
  const double c4 = engine::dot(A, A);
  const double c3 = engine::dot(A, B) + engine::dot(A, B);
  return !(std::fabs(c4) <= 2.220446049250313e-16 && std::fabs(c3) <= 2.220446049250313e-16);
}

}  // namespace culling_detail

inline const SearchCulling::BallBound* SearchCulling::bound(std::int32_t i) const {
  if (static_cast<std::size_t>(i) >= ballCount_) return nullptr;
  const BallBound& b = balls_[static_cast<std::size_t>(i)];
  return b.usable ? &b : nullptr;
}

inline double SearchCulling::reach(const BallBound& b, double t) const {
  return b.speed * t + (b.accel * t) * t;
}

inline bool SearchCulling::pairCannotMeet(std::int32_t i, std::int32_t j, double best) const {
  using namespace culling_detail;
  const BallBound* first = bound(i);
  const BallBound* second = bound(j);
  if (!first || !second || !boundedTime(best)) return false;
  const objects::Ball& b1 = *first->ball;
  const objects::Ball& b2 = *second->ball;
  // The relative motion: reaches add up.
  const double r = reach(*first, best) + reach(*second, best);
  const engine::double3 dp = b1.Position - b2.Position;
  if (!fartherThan(engine::dot(dp, dp), b1.Radius + b2.Radius, r, 0.0)) return false;
  // Accelerations of different sizes leave the quartic's leading coefficient far above the
  // quadratic branch's threshold. Equal accelerations leave the relative motion linear, and
  // the quadratic branch's roots then lie beyond best too. Otherwise the coefficients say.
  if (std::fabs(first->accel - second->accel) > 1e-7) return true;
  if (b1.AccCoeff == b2.AccCoeff) return true;
  return takesQuarticBranch(b1.AccCoeff - b2.AccCoeff, b1.VelCoeff - b2.VelCoeff);
}

inline bool SearchCulling::pocketOutOfReach(std::int32_t i, const objects::Hole& hole,
                                            double best) const {
  using namespace culling_detail;
  const BallBound* b = bound(i);
  if (!b || !b->pointQuartic || !boundedTime(best)) return false;
  const engine::double3 C = b->ball->Position - hole.Position;
  return fartherThan(engine::dot(C, C), b->ball->Radius + hole.Radius, reach(*b, best), 0.0);
}

inline bool SearchCulling::groupOutOfReach(std::int32_t i, std::size_t g, double best) const {
  const BallBound* b = bound(i);
  return b && boxOutOfReach(*b, *b->ball, groupBoxes_[g], best);
}

inline bool SearchCulling::segmentOutOfReach(std::int32_t i, std::int32_t l, double best) const {
  const BallBound* b = bound(i);
  return b && static_cast<std::size_t>(l) < segmentCount_ &&
         boxOutOfReach(*b, *b->ball, segments_[static_cast<std::size_t>(l)], best);
}

inline bool SearchCulling::boxOutOfReach(const BallBound& b, const objects::Ball& ball,
                                         const Box& box, double best) const {
  using namespace culling_detail;
  // Beyond the box by more than the radius, the segment tolerance and three reaches: the
  // segment is not touched now, a line hit within best lies too far from it to count as a
  // segment hit, and neither end can be reached within best. The ends' contacts are point
  // contacts, so they too must take the quartic branch.
  if (!box.usable || !b.pointQuartic || !(ball.Radius >= 0.0) || !boundedTime(best)) {
    return false;
  }
  const double p[3] = {ball.Position.x, ball.Position.y, ball.Position.z};
  double squared = 0.0;
  for (int k = 0; k < 3; ++k) {
    double outside = 0.0;
    if (p[k] < box.lo[k]) outside = box.lo[k] - p[k];
    if (p[k] > box.hi[k]) outside = p[k] - box.hi[k];
    squared += outside * outside;
  }
  return fartherThan(squared, ball.Radius + tolerance_, reach(b, best),
                     b.magnitude + box.magnitude);
}

}  // namespace ovk::solvers
