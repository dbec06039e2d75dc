/*
 * Solves a quadratic in FindRoots, then lets PickRoot choose which root the two public queries
 * return.
 */
#include "module/billiards/solvers/poly2.h"

#include <cmath>

#include "module/billiards/solvers/solver_math.h"

namespace ovk::solvers {

Poly2::Roots Poly2::FindRoots(double& x1, double& x2) const {
  if (std::fabs(c2) <= kEpsilon) {
    if (std::fabs(c1) <= kEpsilon) return Roots::None;
    x1 = -c0 / c1;
    return Roots::Linear;
  }
  const double disc = c1 * c1 + (c2 * (-4.0)) * c0;
  if (disc < 0.0) return Roots::None;
  // The sign of c1, zero counting as positive, keeps the sum free of cancellation.
  const double s = c1 >= 0.0 ? 1.0 : -1.0;
  x1 = -(c1 + std::sqrt(disc) * s) / (c2 + c2);
  // The roots multiply to c0 / c2, so x2 needs no second subtraction: for x*x - 3x + 2, x1 is 2
  // and x2 is 2 / 2 = 1.
  x2 = c0 / (c2 * x1);
  return Roots::Pair;
}

bool Poly2::SmallestPositiveRoot(double /*upperBound*/, double& root) const { return PickRoot(root, true); }

bool Poly2::LargestPositiveRoot(double& root) const { return PickRoot(root, false); }

bool Poly2::PickRoot(double& root, bool smallerOfPositivePair) const {
  root = 0.0;
  double x1 = 0.0, x2 = 0.0;
  switch (FindRoots(x1, x2)) {
    case Roots::None:
      return false;
    case Roots::Linear:
      root = x1;  // no sign test
      return true;
    case Roots::Pair:
      break;
  }
  if (smallerOfPositivePair) {
    const double p = x1 * x2;
    if (x1 >= 0.0 && p > 0.0) {
      root = (std::isnan(x2) || x1 < x2) ? x1 : x2;
      return true;
    }
  }
  // Roots of opposite sign give the positive one here. With c1 and c0 both zero, x2 is 0 / 0, a
  // NaN, so x1 is taken.
  root = (std::isnan(x2) || x1 > x2) ? x1 : x2;
  return true;
}

}  // namespace ovk::solvers
