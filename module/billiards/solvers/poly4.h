#pragma once

namespace ovk::solvers {

// c4*x^4 + c3*x^3 + c2*x^2 + c1*x + c0.
struct Poly4 {
  const double c4;
  const double c3;
  const double c2;
  const double c1;
  const double c0;

  constexpr Poly4(double c4Value, double c3Value, double c2Value, double c1Value, double c0Value)
      : c4(c4Value), c3(c3Value), c2(c2Value), c1(c1Value), c0(c0Value) {}

  // Horner's scheme.
  double Evaluate(double x) const { return c0 + ((c1 + ((c2 + ((c4 * x + c3) * x)) * x)) * x); }

  // The smallest root in (0, upperBound], to within errorBound. A quartic whose two leading
  // coefficients vanish is solved as the quadratic it is (upperBound and isUpperBound then
  // play no part). When no root is isolated the result is isUpperBound with root 0.
  bool SmallestPositiveRoot(double upperBound, double errorBound, double& root, bool isUpperBound) const;
};

}  // namespace ovk::solvers
