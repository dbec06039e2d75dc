#include "module/billiards/solvers/poly4_solver.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "module/billiards/solvers/solver_math.h"

namespace ovk::solvers {

namespace {

// The same argument for a pure step of the search: equal bits, or NaN on both sides.
bool sameArgument(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

}  // namespace

bool Poly4Solver::SmallestRealRoot(double hi, const Poly4& poly, double& root, double errorBound, bool isUpperBound) {
  root = 0.0;
  if (hi <= 0.0) return false;
  int v = 0;
  const Interval isolated = Subdivide(hi, 0.0, poly, v);
  if (v == 0) return isUpperBound;
  // Horner in the order ((((c4*x + c3)*x + c2)*x + c1)*x + c0); IEEE sums and products
  // commute, so Evaluate gives the same bits.
  const int signHi = signOf(poly.Evaluate(isolated.High));
  const int signLow = signOf(poly.Evaluate(isolated.Low));
  root = Bisect(isolated.High, isolated.Low, signHi, signLow, poly, errorBound);
  return true;
}

int Poly4Solver::CheckInterval(double a, double b, const Poly4& poly) {
  const double c4 = poly.c4, c3 = poly.c3, c2 = poly.c2, c1 = poly.c1, c0 = poly.c0;
  const double a2 = a * a, a3 = a2 * a, a4 = a3 * a;
  const double b2 = b * b, b3 = b2 * b, b4 = b3 * b;
  // 1, 4, 6, 4 and 1 times the Bernstein coefficients on [a, b], from the polar form.
  const double bernstein[5] = {
      c0 + (((a4 * c4 + a3 * c3) + a2 * c2) + c1 * a),
      ((a3 * 4.0) * b) * c4 +
          (((a2 * 3.0) * b) * c3 +
           (((a + a) * b) * c2 + (a3 * c3 + ((a2 + a2) * c2 + (c1 * b + ((a * 3.0) * c1 + c0 * 4.0)))))),
      c0 * 6.0 + ((c1 * 3.0) * b +
                  (b2 * c2 + ((c1 * 3.0) * a + (((c2 * 4.0) * a) * b +
                                                (b2 * ((c3 * 3.0) * a) +
                                                 (a2 * c2 + (b2 * (a2 * (c4 * 6.0)) + (a2 * (c3 * 3.0)) * b))))))),
      ((a * 4.0) * b3) * c4 +
          (((a * 3.0) * b2) * c3 +
           (((a + a) * b) * c2 + (b3 * c3 + ((b2 + b2) * c2 + ((b * 3.0) * c1 + (c1 * a + c0 * 4.0)))))),
      c0 + (((b4 * c4 + b3 * c3) + b2 * c2) + c1 * b),
  };
  int changes = 0;
  for (int i = 0; i < 4; ++i) {
    if ((bernstein[i] > 0.0) != (bernstein[i + 1] > 0.0)) ++changes;
  }
  return changes;
}

Interval Poly4Solver::Subdivide(double hi, double lo, const Poly4& poly, int& v) {
  const int n = CheckInterval(lo, hi, poly);
  v = n;
  if (n == 0) return Interval::Zero();
  if (n == 1) return Interval(lo, hi);
  const double mid = (hi + lo) * 0.5;
  // Where the ends are neighbouring doubles (or not finite) a half can be this very interval
  // again, and halving it would never end. That happens only where rounding hides the
  // quartic's values, as at the double root of an exactly grazing contact: the interval is
  // then taken as the one holding the root, which ends the search here.
  if (sameArgument(mid, hi)) {
    v = 1;
    return Interval(lo, hi);
  }
  int nLow = 0;
  const Interval lower = Subdivide(mid, lo, poly, nLow);
  if (nLow == 1) {
    v = 1;
    return lower;
  }
  if (sameArgument(mid, lo)) {
    v = 1;
    return Interval(lo, hi);
  }
  int nHigh = 0;
  const Interval upper = Subdivide(hi, mid, poly, nHigh);
  if (nHigh == 1) {
    v = 1;
    return upper;
  }
  v = 0;
  return Interval::Zero();
}

double Poly4Solver::Bisect(double hi, double lo, int signHi, int signLow, const Poly4& poly, double errorBound) {
  for (;;) {
    const double mid = (hi + lo) * 0.5;
    if (std::fabs(hi - lo) * 0.5 < errorBound) return mid;
    const double value = poly.Evaluate(mid);
    if (std::fabs(value) < kEpsilon) return mid;
    const int s = signOf(value);
    // A step that leaves both ends and their signs as they were would repeat for ever: the
    // ends are neighbouring doubles, or the two ends and the midpoint share one sign (an end
    // lies within rounding of the root, or the values overflowed).
    if (s != signHi) {
      if (sameArgument(mid, lo) && s == signLow) return UnbracketedRoot(hi, lo, poly);
      lo = mid;
      signLow = s;
    } else if (signLow != signHi) {
      if (sameArgument(mid, hi)) return UnbracketedRoot(hi, lo, poly);
      hi = mid;
    } else {
      return UnbracketedRoot(hi, lo, poly);
    }
  }
}

double Poly4Solver::UnbracketedRoot(double hi, double lo, const Poly4& poly) {
  // The end nearer the root by the size of the value there. Values that overflowed say
  // nothing about where the root lies: NaN, which the contact searches read as no contact.
  const double atHi = std::fabs(poly.Evaluate(hi));
  const double atLow = std::fabs(poly.Evaluate(lo));
  if (!std::isfinite(atHi) || !std::isfinite(atLow)) return std::nan("");
  return atLow <= atHi ? lo : hi;
}

}  // namespace ovk::solvers
