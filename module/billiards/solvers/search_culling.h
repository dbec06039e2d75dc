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

#include <bit>
#include <cmath>
#include <cstddef>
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
  // Bounds for the scene as it stands, or none at all (every test answers false) when not
  // enabled. `planar` and `segmentTolerance` are the solver's `Planar` and
  // `CushionSolverErrorTolerance`.
  SearchCulling(const PhysicsSceneView& scene, bool enabled, bool planar, double segmentTolerance);

  // Sizes every ball's reach for the time bound t; the tests below then hold for any best
  // up to t. The search calls it at the start of each stage, when best is known.
  void prepare(double t);

  // Bit j (for i < j < 64) is set unless balls i and j provably cannot touch within the
  // prepared time: their contact search would return no time earlier than best. Balls
  // without bounds are always set.
  std::uint64_t mayMeet(std::int32_t i) const;
  // Ball i cannot reach the hole within best. The caller still checks the overdue flag,
  // which makes the search fire at 0 when no root is found.
  bool pocketOutOfReach(std::int32_t i, const objects::Hole& hole, double best) const;
  // Ball i cannot reach any segment of cushion group g, or segment l, within best: neither
  // the segment nor its two ends yield a time earlier than best.
  bool groupOutOfReach(std::int32_t i, std::size_t g, double best) const;
  bool segmentOutOfReach(std::int32_t i, std::int32_t l, double best) const;
  // Ball i cannot reach any pocket or any cushion segment within best: where it lies on the
  // table, every one of them is farther than its reach. The caller still checks the
  // pockets' overdue flag.
  bool awayFromTable(std::int32_t i, double best) const;

  // Runs of consecutive segments of one cushion polyline, at most kGroupSize long, that
  // cover the first coveredSegments() segments in order; later ones are never skipped.
  struct Group {
    std::int32_t first;
    std::int32_t end;  // one past the last
  };
  std::size_t groupCount() const { return table_ ? table_->groupCount : 0; }
  const Group& group(std::size_t g) const { return table_->groups[g]; }
  std::int32_t coveredSegments() const { return table_ ? static_cast<std::int32_t>(table_->segmentCount) : 0; }

  static constexpr std::size_t kBalls = 64;  // balls beyond this many are never skipped
  // Tables with more segments or pockets than these get no bounds against them.
  static constexpr std::size_t kSegments = 64;
  static constexpr std::size_t kHoles = 16;
  static constexpr std::size_t kGroupSize = 4;
  static constexpr int kGridCells = 48;  // along the longer side of the table's grid

 private:
  // Plain records, filled for the entries in use only: the search makes these bounds once
  // per event, so nothing is cleared that is not used.
  struct BallBound {
    bool usable;        // finite, moderate position and coefficients, a radius >= 0
    bool pointQuartic;  // its contacts with a fixed point take the quartic root finder
    double x, y, z;     // Position
    double speed;       // |VelCoeff|
    double accel;       // |AccCoeff|
    double magnitude;   // largest |coordinate| of the position
    // For the time prepared: reach = speed t + accel t^2, and the ball's share of a contact
    // limit, radius + 3 reach + slack (radius + reach); NaN when not usable.
    double reach;
    double limit;
  };
  struct Box {
    bool usable;
    double lo[3], hi[3];
    double magnitude;  // largest |coordinate| of the corners
  };

 public:
  // What the bounds know of the pockets and cushions: boxes of the segment groups and a grid
  // over the table whose cells hold how far the nearest pocket or group lies beyond its
  // contact distance. Made for a table the first time a thread searches it, and kept while
  // the table's records stay the same bytes (a search never changes them).
  struct TableBounds {
    // What they were made from.
    std::size_t cushionCount = 0, holeCount = 0;
    bool planar = false;
    double tolerance = 0.0;
    objects::Cushion cushions[kSegments];
    objects::Hole holes[kHoles];
    // What was made.
    std::size_t segmentCount = 0, groupCount = 0;
    Group groups[kSegments];
    Box groupBoxes[kSegments];
    bool gridUsable = false;
    double x0 = 0.0, z0 = 0.0, cellsPerUnit = 0.0;
    int nx = 0, nz = 0;
    double clearance[kGridCells * kGridCells];  // row-major in z, then x
  };

 private:
  const BallBound* bound(std::int32_t i, double best) const;
  bool quarticOrLinear(std::size_t i, std::size_t j) const;
  bool boxOutOfReach(const BallBound& b, const Box& box) const;
  static void segmentBox(const objects::Cushion& c, bool planar, Box& box);
  static const TableBounds* tableBoundsFor(const PhysicsSceneView& scene, bool planar, double tolerance);
  static void buildGroups(TableBounds& table);
  static void buildGrid(TableBounds& table);

  const PhysicsSceneView& scene_;
  bool planar_;
  double tolerance_;
  double prepared_;           // the time the reaches were sized for; NaN before prepare
  std::size_t ballCount_;     // bounded balls
  const TableBounds* table_;  // null when the table is beyond the bounds' capacity
  BallBound balls_[kBalls];
  // The pair test's inputs side by side: positions and limits (NaN without bounds).
  double px_[kBalls], py_[kBalls], pz_[kBalls], limit_[kBalls];
  std::uint64_t normalMask_;  // balls in State Normal
  std::uint64_t movingMask_;  // those of them that move
};

namespace culling_detail {

// Relative slack on every distance compared. The rounding of the contact searches and of
// these bounds is below 1e-14 of the magnitudes involved; 1e-9 leaves room to spare.
inline constexpr double kSlack = 1e-9;
// Positions, distances and times beyond these are never skipped: below them no product the
// root finder forms can overflow (see the proof).
inline constexpr double kLargestCoordinate = 1e15;
inline constexpr double kLargestTime = 1e30;

// Apart by more than limit (squared, and not beyond the coordinates the argument covers).
inline bool beyond(double distanceSquared, double limit) {
  return distanceSquared > limit * limit && distanceSquared <= kLargestCoordinate * kLargestCoordinate;
}

// The root finder takes its quadratic branch, which ignores the time bound, exactly when
// both leading coefficients are this small. The expressions are the ones the contact search
// builds, so the answer is exact.
inline bool takesQuarticBranch(const engine::double3& A, const engine::double3& B) {
  const double c4 = engine::dot(A, A);
  const double c3 = engine::dot(A, B) + engine::dot(A, B);
  return !(std::fabs(c4) <= 2.220446049250313e-16 && std::fabs(c3) <= 2.220446049250313e-16);
}

}  // namespace culling_detail

inline const SearchCulling::BallBound* SearchCulling::bound(std::int32_t i, double best) const {
  // Reaches sized for a longer time bound hold for a shorter one; a NaN best fails here.
  if (static_cast<std::size_t>(i) >= ballCount_ || !(best <= prepared_)) return nullptr;
  const BallBound& b = balls_[static_cast<std::size_t>(i)];
  return b.usable ? &b : nullptr;
}

inline std::uint64_t SearchCulling::mayMeet(std::int32_t i) const {
  using namespace culling_detail;
  const std::size_t first = static_cast<std::size_t>(i);
  if (first >= ballCount_) return ~std::uint64_t{0};
  std::uint64_t meet = ~std::uint64_t{0};
  // Only pairs the search looks at: both Normal, at least one of them moving. The others'
  // bits stay set, and the search passes them by itself.
  const std::uint64_t above = first + 1 < 64 ? ~std::uint64_t{0} << (first + 1) : 0;
  const bool moving = ((movingMask_ >> first) & 1) != 0;
  std::uint64_t candidates = (moving ? normalMask_ : movingMask_) & above;
  const double x = px_[first], y = py_[first], z = pz_[first], limit = limit_[first];
  for (; candidates != 0; candidates &= candidates - 1) {
    const std::size_t j = static_cast<std::size_t>(std::countr_zero(candidates));
    // Relative to each other the balls reach as far as both together: D = R1 + R2 and
    // r = r1 + r2 in the limit (D + 3r) + slack (D + r). A ball without bounds has a NaN
    // limit, which no distance is beyond.
    const double dx = x - px_[j], dy = y - py_[j], dz = z - pz_[j];
    if (beyond((dx * dx + dy * dy) + dz * dz, limit + limit_[j]) && quarticOrLinear(first, j)) {
      meet &= ~(std::uint64_t{1} << j);
    }
  }
  return meet;
}

inline bool SearchCulling::quarticOrLinear(std::size_t i, std::size_t j) const {
  // Accelerations of different sizes leave the quartic's leading coefficient far above the
  // quadratic branch's threshold. Equal accelerations leave the relative motion linear, and
  // the quadratic branch's roots then lie beyond best too. Otherwise the coefficients say.
  if (std::fabs(balls_[i].accel - balls_[j].accel) > 1e-7) return true;
  const objects::Ball& b1 = scene_.Balls[i];
  const objects::Ball& b2 = scene_.Balls[j];
  if (b1.AccCoeff == b2.AccCoeff) return true;
  return culling_detail::takesQuarticBranch(b1.AccCoeff - b2.AccCoeff, b1.VelCoeff - b2.VelCoeff);
}

inline bool SearchCulling::pocketOutOfReach(std::int32_t i, const objects::Hole& hole, double best) const {
  using namespace culling_detail;
  const BallBound* b = bound(i, best);
  if (!b || !b->pointQuartic || !(hole.Radius >= 0.0)) return false;
  const double dx = b->x - hole.Position.x, dy = b->y - hole.Position.y, dz = b->z - hole.Position.z;
  return beyond((dx * dx + dy * dy) + dz * dz, b->limit + hole.Radius * (1.0 + kSlack));
}

inline bool SearchCulling::groupOutOfReach(std::int32_t i, std::size_t g, double best) const {
  const BallBound* b = bound(i, best);
  return b && boxOutOfReach(*b, table_->groupBoxes[g]);
}

inline bool SearchCulling::awayFromTable(std::int32_t i, double best) const {
  const BallBound* b = bound(i, best);
  if (!b || !b->pointQuartic || !table_ || !table_->gridUsable) return false;
  // The cell holding the ball (its x-z position; the height only adds distance).
  const double fx = (b->x - table_->x0) * table_->cellsPerUnit;
  const double fz = (b->z - table_->z0) * table_->cellsPerUnit;
  if (!(fx >= 0.0 && fx < table_->nx && fz >= 0.0 && fz < table_->nz)) return false;
  const double clearance = table_->clearance[static_cast<int>(fz) * table_->nx + static_cast<int>(fx)];
  return clearance > b->limit + culling_detail::kSlack * b->magnitude;
}

inline bool SearchCulling::boxOutOfReach(const BallBound& b, const Box& box) const {
  using namespace culling_detail;
  // Beyond the box by more than the radius, the segment tolerance and three reaches: the
  // segment is not touched now, a line hit within best lies too far from it to count as a
  // segment hit, and neither end can be reached within best. The ends' contacts are point
  // contacts, so they too must take the quartic branch.
  if (!box.usable || !b.pointQuartic) return false;
  const double p[3] = {b.x, b.y, b.z};
  double squared = 0.0;
  for (int k = 0; k < 3; ++k) {
    double outside = 0.0;
    if (p[k] < box.lo[k]) outside = box.lo[k] - p[k];
    if (p[k] > box.hi[k]) outside = p[k] - box.hi[k];
    squared += outside * outside;
  }
  // D = R + tol, and the coordinates' own rounding in the slack.
  const double limit = b.limit + (tolerance_ * (1.0 + kSlack) + kSlack * (b.magnitude + box.magnitude));
  return beyond(squared, limit);
}

}  // namespace ovk::solvers
