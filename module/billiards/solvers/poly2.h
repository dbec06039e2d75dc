#pragma once

namespace ovk::solvers {

// c2*x*x + c1*x + c0, with the numerically stable quadratic formula.
struct Poly2 {
  const double c2;
  const double c1;
  const double c0;

  constexpr Poly2(double c2Value, double c1Value, double c0Value) : c2(c2Value), c1(c1Value), c0(c0Value) {}

  double Evaluate(double x) const { return c0 + ((c2 * x + c1) * x); }

  // The smaller of two positive roots, otherwise the larger root (which may be negative:
  // callers drop negative times). upperBound is accepted for symmetry with the quartic and
  // not used. False when there is no real root; root is 0 then.
  bool SmallestPositiveRoot(double upperBound, double& root) const;
  // The larger real root. False when there is none; root is 0 then.
  bool LargestPositiveRoot(double& root) const;

 private:
  enum class Roots { None, Linear, Pair };
  // The shared first steps: the linear case, or the pair x1, x2 of the stable formula.
  Roots FindRoots(double& x1, double& x2) const;
  // The larger root of the pair, or with smallerOfPositivePair the smaller of two positive
  // roots.
  bool PickRoot(double& root, bool smallerOfPositivePair) const;
};

}  // namespace ovk::solvers
