// The root finders as scripts call them. The facade makes the polynomials itself (their
// fields are the coefficients) and turns each answer into (bool, out root).
#include "module/billiards/solvers/poly4_solver.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using billiard_bindings::FoundRoot;
using ovk::solvers::Poly2;
using ovk::solvers::Poly4;
using scripting::MemberOptions;

// The finder reports success as a bool and writes the root through a reference; both are packed
// into one record, with Found as 1 or 0. Root has a meaning only when Found is 1. For x*x - 3*x +
// 2 and a bound of 5, the roots are 1 and 2, so the answer is Found 1 and Root 1.
FoundRoot poly2Smallest(const Poly2& poly, double upperBound) {
  FoundRoot answer;
  answer.Found = poly.SmallestPositiveRoot(upperBound, answer.Root) ? 1 : 0;
  return answer;
}
// This one takes no upper bound. The same quadratic gives Root 2.
FoundRoot poly2Largest(const Poly2& poly) {
  FoundRoot answer;
  answer.Found = poly.LargestPositiveRoot(answer.Root) ? 1 : 0;
  return answer;
}
// Both bounds are doubles, so swapping them would compile without complaint.
FoundRoot poly4Smallest(const Poly4& poly, double upperBound, double errorBound, bool isUpperBound) {
  FoundRoot answer;
  answer.Found = poly.SmallestPositiveRoot(upperBound, errorBound, answer.Root, isUpperBound) ? 1 : 0;
  return answer;
}
// The static finder orders its arguments differently from the member used in poly4Smallest: the
// interval's end comes before the polynomial, and the root before the error bound.
FoundRoot smallestRealRoot(double hi, const Poly4& poly, double errorBound, bool isUpperBound) {
  FoundRoot answer;
  answer.Found = ovk::solvers::Poly4Solver::SmallestRealRoot(hi, poly, answer.Root, errorBound, isUpperBound) ? 1 : 0;
  return answer;
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // Evaluate is public, while the finders are internal because they answer with the FoundRoot
  // record. As a check of the formula, c2 = 1, c1 = -3, c0 = 2 at x = 3 gives 2 + (1*3 - 3)*3 = 2.
  table.bindStruct<Poly2>("ovk.solvers", "Poly2")
      .doc("The quadratic c2*x*x + c1*x + c0, with the root finders the solver uses.")
      .method<&Poly2::Evaluate>("Evaluate", MemberOptions{"x"}.doc("The value at x, as c0 + (c2*x + c1)*x."))
      .method<&poly2Smallest>("SmallestRoot", MemberOptions{"upperBound"}.asInternal())
      .method<&poly2Largest>("LargestRoot", scripting::internalMember());

  table.bindStruct<Poly4>("ovk.solvers", "Poly4")
      .doc("The quartic c4*x^4 + c3*x^3 + c2*x*x + c1*x + c0, with the root finder the solver uses.")
      .method<&Poly4::Evaluate>("Evaluate", MemberOptions{"x"}.doc("The value at x, by Horner's rule."))
      .method<&poly4Smallest>("SmallestRoot", MemberOptions{"upperBound", "errorBound", "isUpperBound"}.asInternal());

  table.bindStaticClass("ovk.solvers", "Poly4Solver")
      .doc("Finds a quartic's smallest real root in an interval, by Bernstein sign changes and bisection.")
      .staticMethod<&smallestRealRoot>("SmallestRoot",
                                       MemberOptions{"hi", "poly", "errorBound", "isUpperBound"}.asInternal());
}
