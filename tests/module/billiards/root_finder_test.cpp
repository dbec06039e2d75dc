#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/math/double3.h"
#include "module/billiards/solvers/poly2.h"
#include "module/billiards/solvers/poly4.h"
#include "module/billiards/solvers/poly4_solver.h"
#include "tests/module/billiards/watchdog.h"

namespace ovk::solvers {

// Reaches the private steps of the quartic solver.
struct Poly4SolverProbe {
  static int CheckInterval(double a, double b, const Poly4& poly) { return Poly4Solver::CheckInterval(a, b, poly); }
};

}  // namespace ovk::solvers

namespace {

using ovk::solvers::Poly2;
using ovk::solvers::Poly4;
using ovk::solvers::Poly4Solver;
using ovk::solvers::Poly4SolverProbe;

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(BilliardsRootFinder, QuadraticCases) {
  struct Case {
    Poly2 poly;
    bool smallestFound;
    double smallest;
    bool largestFound;
    double largest;
  };
  const Case cases[] = {
      {Poly2(1, 0, -4), true, 2, true, 2},     {Poly2(0, 0, 5), false, 0, false, 0},  // no root at all
      {Poly2(0, 2, 4), true, -2, true, -2},                                           // linear, negative root kept
      {Poly2(1, -3, 2), true, 1, true, 2},                                            // two positive roots
      {Poly2(1, 3, 2), true, -1, true, -1},     // a negative pair: the larger comes back
      {Poly2(1, 0, 1), false, 0, false, 0},     // complex pair
      {Poly2(-4.905, 0, 0), true, 0, true, 0},  // a ball at rest on the cloth
  };
  for (const Case& c : cases) {
    double root = -99.0;
    EXPECT_EQ(c.poly.SmallestPositiveRoot(123.0, root), c.smallestFound) << c.poly.c1;
    EXPECT_EQ(root, c.smallest) << c.poly.c2 << " " << c.poly.c1 << " " << c.poly.c0;
    root = -99.0;
    EXPECT_EQ(c.poly.LargestPositiveRoot(root), c.largestFound);
    EXPECT_EQ(root, c.largest) << c.poly.c2 << " " << c.poly.c1 << " " << c.poly.c0;
  }
  EXPECT_EQ(Poly2(1, 2, 3).Evaluate(2.0), 11.0);
}

TEST(BilliardsRootFinder, QuarticCases) {
  // (t - 0.5)(t - 1)(t - 2)(t - 3).
  const Poly4 fourRoots(1, -6.5, 14, -11.5, 3);
  struct Case {
    const char* name;
    Poly4 poly;
    double hi;
    bool isUpperBound;
    bool found;
    double root;
    double tolerance;
  };
  const Case cases[] = {
      {"distinct roots", fourRoots, 10, false, true, 0.5, 1e-10},
      {"distinct roots, bound between them", fourRoots, 1.5, false, true, 0.5, 1e-10},
      {"no root below the bound", fourRoots, 0.4, false, false, 0, 0},
      {"no root below the bound, overdue", fourRoots, 0.4, true, true, 0, 0},
      {"bound not positive", fourRoots, 0.0, true, false, 0, 0},
      {"negative bound", fourRoots, -1.0, true, false, 0, 0},
      // -(t - 2)(t + 1)(t^2 + 1): positive before the root, which lies on the bound.
      {"root on the bound, falling to it", Poly4(-1, 1, 1, 1, 2), 2, false, true, 2, 1e-10},
      // The same root rising to it: a zero value counts as not positive, so no sign change
      // is seen.
      {"root on the bound, rising to it", Poly4(1, -1, -1, -1, -2), 2, false, false, 0, 0},
      // Leading coefficients at or below 2^-52: solved as the quadratic t^2 - 4.
      {"degenerate quartic", Poly4(1e-17, -2e-17, 1, 0, -4), 0.5, false, true, 2, 0},
      {"degenerate quartic ignores isUpperBound", Poly4(0, 0, 1, 0, 1), 9, true, false, 0, 0},
      // (t - 1)^2 (t^2 + 1): a double root, isolated through rounding.
      {"double root", Poly4(1, -2, 2, -2, 1), 10, false, true, 1, 1e-7},
  };
  for (const Case& c : cases) {
    double root = -99.0;
    EXPECT_EQ(c.poly.SmallestPositiveRoot(c.hi, 1e-10, root, c.isUpperBound), c.found) << c.name;
    EXPECT_NEAR(root, c.root, c.tolerance) << c.name;
  }
  EXPECT_EQ(fourRoots.Evaluate(2.0), 0.0);
  EXPECT_EQ(fourRoots.Evaluate(0.0), 3.0);
}

// Inputs on which halving or bisection used to repeat itself for ever (a stack overflow or a
// hang). Each now ends with a root near the double root, or NaN where the values overflowed.
TEST(BilliardsRootFinder, InputsThatUsedToRunForEverEnd) {
  struct Case {
    const char* name;
    Poly4 poly;
    double hi;
    bool found;
    double root;  // NaN: no usable root
    double tolerance;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      // Halving reaches neighbouring doubles with two sign changes still counted.
      {"subdivision at an exact double root",
       Poly4(0.001, -0.00040625000000000004, 0.0030119628906249999, -9.3841552734375005e-05, 7.3242187500000002e-07),
       10, true, 0.015625, 1e-6},
      // The isolated interval's ends and midpoint share one sign: nothing to halve.
      {"bisection without a bracket, (t - 1)^4", Poly4(1, -4, 6, -4, 1), 10, true, 1, 1e-3},
      // A NaN bound: the Bernstein count sees one change on (0, NaN) and bisection would set
      // its upper end to NaN for ever.
      {"NaN bound", Poly4(1, -6.5, 14, -11.5, 3), nan, true, nan, 0},
      // The largest double as the bound: the Bernstein values overflow.
      {"bound at the largest double", Poly4(1, -6.5, 14, -11.5, 3), DBL_MAX, true, nan, 0},
  };
  for (const Case& c : cases) {
    double root = -99.0;
    bool found = false;
    billiards_test::mustEnd(c.name, [&] { found = c.poly.SmallestPositiveRoot(c.hi, 1e-10, root, false); });
    EXPECT_EQ(found, c.found) << c.name;
    if (std::isnan(c.root)) {
      EXPECT_TRUE(std::isnan(root)) << c.name << ": " << root;
    } else {
      EXPECT_NEAR(root, c.root, c.tolerance) << c.name;
    }
  }
  // With a NaN bound and nothing positive to isolate, the overdue answer stays as it was.
  double root = -99.0;
  EXPECT_TRUE(Poly4(1, 0, 0, 0, -1).SmallestPositiveRoot(std::nan(""), 1e-10, root, true));
  EXPECT_EQ(root, 0.0);
}

// The root search as the procedure states it, without any guard against repeating itself:
// it gives up (reports `ran`) after a budget of steps. Wherever it finishes, the guarded
// search must give the same bits.
struct UnguardedSearch {
  long steps = 0;
  bool ran = false;
  static constexpr long kBudget = 400000;

  static int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

  ovk::solvers::Interval subdivide(double hi, double lo, const Poly4& poly, int& v, int depth) {
    if (++steps > kBudget || depth > 5000) {
      ran = true;
      v = 0;
      return ovk::solvers::Interval::Zero();
    }
    const int n = Poly4SolverProbe::CheckInterval(lo, hi, poly);
    v = n;
    if (n == 0) return ovk::solvers::Interval::Zero();
    if (n == 1) return ovk::solvers::Interval(lo, hi);
    const double mid = (hi + lo) * 0.5;
    int nLow = 0;
    const auto lower = subdivide(mid, lo, poly, nLow, depth + 1);
    if (ran || nLow == 1) {
      v = 1;
      return lower;
    }
    int nHigh = 0;
    const auto upper = subdivide(hi, mid, poly, nHigh, depth + 1);
    if (ran || nHigh == 1) {
      v = 1;
      return upper;
    }
    v = 0;
    return ovk::solvers::Interval::Zero();
  }

  double bisect(double hi, double lo, int signHi, int signLow, const Poly4& poly, double bound) {
    for (;;) {
      if (++steps > kBudget) {
        ran = true;
        return 0;
      }
      const double mid = (hi + lo) * 0.5;
      if (std::fabs(hi - lo) * 0.5 < bound) return mid;
      const double value = poly.Evaluate(mid);
      if (std::fabs(value) < 2.220446049250313e-16) return mid;
      const int s = sign(value);
      if (s != signHi) {
        lo = mid;
        signLow = s;
      } else if (signLow != signHi) {
        hi = mid;
      }
    }
  }

  bool smallestRealRoot(double hi, const Poly4& poly, double& root, double bound, bool upper) {
    root = 0;
    if (hi <= 0) return false;
    int v = 0;
    const auto isolated = subdivide(hi, 0.0, poly, v, 0);
    if (ran) return false;
    if (v == 0) return upper;
    root = bisect(isolated.High, isolated.Low, sign(poly.Evaluate(isolated.High)), sign(poly.Evaluate(isolated.Low)),
                  poly, bound);
    return true;
  }
};

TEST(BilliardsRootFinder, GuardsChangeNothingWhereTheSearchEnds) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const double D = 0.05715;
  int compared = 0;
  int unended = 0;
  auto check = [&](const Poly4& poly, double hi, double bound, bool upper) {
    UnguardedSearch reference;
    double expected = 0;
    const bool expectedFound = reference.smallestRealRoot(hi, poly, expected, bound, upper);
    if (reference.ran) {
      ++unended;
      return;
    }
    double root = 0;
    const bool found = Poly4Solver::SmallestRealRoot(hi, poly, root, bound, upper);
    ++compared;
    ASSERT_EQ(found, expectedFound);
    ASSERT_EQ(bits(root), bits(expected)) << root << " vs " << expected;
  };
  for (int i = 0; i < 6000; ++i) {
    // Contact quartics |A t^2 + B t + C|^2 - D^2: random paths, and paths passing the
    // contact distance within a relative 1e-9 or 1e-15.
    engine::double3 A{unit(random) * 0.1, 0, unit(random) * 0.1};
    engine::double3 B{unit(random) * 3, 0, unit(random) * 3};
    engine::double3 C{unit(random), 0, unit(random)};
    const int kind = i % 3;
    if (kind > 0) {
      const engine::double3 along = engine::normalizeSafe(B);
      const engine::double3 across{-along.z, 0, along.x};
      const double miss = D * (1 + unit(random) * (kind == 1 ? 1e-9 : 1e-15));
      C = across * miss - along * (std::fabs(unit(random)) + 0.1);
      A = A * 1e-3;
    }
    const Poly4 poly(engine::dot(A, A), engine::dot(A, B) + engine::dot(A, B),
                     engine::dot(B, B) + (engine::dot(A, C) + engine::dot(A, C)), engine::dot(B, C) + engine::dot(B, C),
                     engine::dot(C, C) - D * D);
    check(poly, std::fabs(unit(random)) * 10, 1e-10, i % 2 == 0);
  }
  // Exact double roots (t - r)^2 (t^2 + b t + c), where rounding decides everything.
  for (int k = 1; k < 200; ++k) {
    const double r = k / 64.0;
    const double b = ((k * 7) % 64 - 32) / 16.0, c = ((k * 13) % 64 + 17) / 16.0;
    for (double scale : {1.0, 0.001}) {
      const Poly4 poly(scale, (b - 2 * r) * scale, (c - 2 * r * b + r * r) * scale, (-2 * r * c + r * r * b) * scale,
                       (r * r * c) * scale);
      for (double hi : {r * 2, 10.0, r + 0.001}) check(poly, hi, 1e-10, false);
    }
  }
  EXPECT_GT(compared, 5000);
  // Some exact double roots never end unguarded: those are the inputs the guards are for.
  EXPECT_GT(unended, 0);
}

}  // namespace
