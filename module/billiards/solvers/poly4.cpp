/*
 * Routes a quartic to the closed quadratic formula or to the interval search, depending on its
 * leading coefficients.
 */
#include "module/billiards/solvers/poly4.h"

#include <cmath>

#include "module/billiards/solvers/poly2.h"
#include "module/billiards/solvers/poly4_solver.h"
#include "module/billiards/solvers/solver_math.h"

namespace ovk::solvers {

bool Poly4::SmallestPositiveRoot(double upperBound, double errorBound, double& root, bool isUpperBound) const {
  if (std::fabs(c4) <= kEpsilon && std::fabs(c3) <= kEpsilon) {
    // This root may be negative or beyond upperBound, so callers must check it.
    return Poly2(c2, c1, c0).SmallestPositiveRoot(upperBound, root);
  }
  return Poly4Solver::SmallestRealRoot(upperBound, *this, root, errorBound, isUpperBound);
}

}  // namespace ovk::solvers
