#pragma once

#include "module/billiards/solvers/interval.h"
#include "module/billiards/solvers/poly4.h"

namespace ovk::solvers {

// Finds the smallest real root of a quartic in (0, hi]: the root is isolated by counting sign
// changes of the Bernstein coefficients over halved intervals, then refined by bisection.
class Poly4Solver {
 public:
  // False for hi <= 0. When no interval with exactly one root is found the result is
  // isUpperBound with root 0 (a contact the caller already knows to be overdue fires at once).
  static bool SmallestRealRoot(double hi, const Poly4& poly, double& root, double errorBound = 1e-05,
                               bool isUpperBound = false);

 private:
  friend struct Poly4SolverProbe;  // tests reach the steps below

  // The number of sign changes along the Bernstein coefficients of poly on [a, b]; zero and
  // NaN count as not positive.
  static int CheckInterval(double a, double b, const Poly4& poly);
  // Isolates the lowest interval of [lo, hi] with exactly one sign change (v = 1), searching
  // lower halves first, or reports none (v = 0).
  static Interval Subdivide(double hi, double lo, const Poly4& poly, int& v);
  // Halves [lo, hi] towards the sign change until the half-width is below errorBound or the
  // value at the midpoint is negligible.
  static double Bisect(double hi, double lo, int signHi, int signLow, const Poly4& poly, double errorBound);
  // What Bisect answers where halving can no longer move either end.
  static double UnbracketedRoot(double hi, double lo, const Poly4& poly);
};

}  // namespace ovk::solvers
