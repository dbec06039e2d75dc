// Speed of the billiards solver's two hot paths: the quartic root search behind every contact
// time, and the whole next-event search of a table. Figures are read as ratios against a
// baseline measured in the same run, printed after the table:
//   - a quartic solve against a quadratic solve over the same contacts (the closed form the
//     solver drops to when a motion has no acceleration);
//   - a next-event search with N moving balls against one with a single moving ball.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/math/double3.h"
#include "module/billiards/solvers/poly2.h"
#include "module/billiards/solvers/poly4.h"
#include "tests/module/billiards/billiards_table.h"

namespace {

using namespace billiards_test;  // the records and the table's tuning
using engine::double3;
using ovk::solvers::Poly2;
using ovk::solvers::Poly4;

constexpr double kRadius = kBallRadius;
constexpr double kContact = kRadius + kRadius;

struct Contact {
  double3 A, B, C;
  double bound;
};

// Ball-pair contacts |A t^2 + B t + C| = D: random paths, or paths that pass the contact
// distance within a relative 1e-9 (near grazing, where the isolation has to go deep).
std::vector<Contact> contacts(bool grazing) {
  std::mt19937_64 random(grazing ? 11 : 12);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<Contact> list;
  for (int i = 0; i < 4096; ++i) {
    Contact c{{unit(random) * 0.1, 0, unit(random) * 0.1},
              {unit(random) * 3, 0, unit(random) * 3},
              {unit(random), 0, unit(random)},
              0.2 + std::fabs(unit(random))};
    if (grazing) {
      const double3 along = engine::normalizeSafe(c.B);
      const double3 across{-along.z, 0, along.x};
      c.C = across * (kContact * (1 + unit(random) * 1e-9)) - along * (std::fabs(unit(random)) + 0.1);
      c.A = c.A * 1e-3;
    }
    list.push_back(c);
  }
  return list;
}

Poly4 quartic(const Contact& c) {
  using engine::dot;
  return Poly4(dot(c.A, c.A), dot(c.A, c.B) + dot(c.A, c.B), dot(c.B, c.B) + (dot(c.A, c.C) + dot(c.A, c.C)),
               dot(c.B, c.C) + dot(c.B, c.C), dot(c.C, c.C) - kContact * kContact);
}

void QuarticSolve(benchmark::State& state, bool grazing) {
  const std::vector<Contact> list = contacts(grazing);
  std::size_t i = 0;
  for (auto _ : state) {
    const Contact& c = list[i++ & 4095];
    double root = 0;
    benchmark::DoNotOptimize(quartic(c).SmallestPositiveRoot(c.bound, 1e-10, root, false));
    benchmark::DoNotOptimize(root);
  }
  state.SetItemsProcessed(state.iterations());
}

// The baseline: the same contacts without acceleration, solved in closed form.
void QuadraticSolve(benchmark::State& state) {
  const std::vector<Contact> list = contacts(false);
  std::size_t i = 0;
  for (auto _ : state) {
    const Contact& c = list[i++ & 4095];
    using engine::dot;
    const Poly2 poly(dot(c.B, c.B), dot(c.B, c.C) + dot(c.B, c.C), dot(c.C, c.C) - kContact * kContact);
    double root = 0;
    benchmark::DoNotOptimize(poly.SmallestPositiveRoot(c.bound, root));
    benchmark::DoNotOptimize(root);
  }
  state.SetItemsProcessed(state.iterations());
}

// Sixteen balls on a 2.24 by 1.12 table with six pockets and four rails split at the side
// pockets (with short jaw segments), the first `moving` of them sliding.
void NextEventSearch(benchmark::State& state) {
  const int moving = static_cast<int>(state.range(0));
  const PhysicsSolver solver(tableConstants(true));
  std::vector<Hole> holes;
  const double x = 1.12, z = 0.56;
  for (double px : {-x, 0.0, x}) {
    holes.emplace_back(static_cast<int>(holes.size()), 0.05, double3{px, 0, -z});
    holes.emplace_back(static_cast<int>(holes.size()), 0.05, double3{px, 0, z});
  }
  std::vector<Cushion> cushions;
  const float height = static_cast<float>(0.4 * kRadius);
  auto rail = [&](int id, double3 a, double3 b, double3 outward) {
    cushions.emplace_back(id, a + outward * 0.05 - (b - a) * 0.05, a, height);
    cushions.emplace_back(id, a, b, height);
    cushions.emplace_back(id, b, b + outward * 0.05 + (b - a) * 0.05, height);
  };
  rail(0, {-1.04, 0, -z}, {-0.06, 0, -z}, {0, 0, -1});
  rail(2, {0.06, 0, -z}, {1.04, 0, -z}, {0, 0, -1});
  rail(4, {-1.04, 0, z}, {-0.06, 0, z}, {0, 0, 1});
  rail(3, {0.06, 0, z}, {1.04, 0, z}, {0, 0, 1});
  rail(1, {-x, 0, -0.48}, {-x, 0, 0.48}, {-1, 0, 0});
  rail(5, {x, 0, -0.48}, {x, 0, 0.48}, {1, 0, 0});

  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<Ball> balls;
  for (int i = 0; i < 16; ++i) {
    Ball ball(i, {-0.8 + 0.4 * (i % 5), 0, -0.36 + 0.24 * (i / 5)}, {}, 0.1555, kRadius);
    if (i < moving) {
      ball.Velocity = {unit(random) * 2, 0, unit(random) * 2};
      ball.Motion = Ball::MotionType::Sliding;
      solver.CacheCoeff(ball);
    }
    balls.push_back(ball);
  }
  const ovk::solvers::PhysicsSceneView scene{balls, holes, cushions};
  for (auto _ : state) benchmark::DoNotOptimize(solver.GetNextEvent(scene));
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(QuadraticSolve);
BENCHMARK_CAPTURE(QuarticSolve, random, false);
BENCHMARK_CAPTURE(QuarticSolve, near_grazing, true);
BENCHMARK(NextEventSearch)->ArgName("moving")->Arg(1)->Arg(4)->Arg(8)->Arg(16);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv,
                                      {{"QuarticSolve/random", "QuadraticSolve"},
                                       {"QuarticSolve/near_grazing", "QuadraticSolve"},
                                       {"NextEventSearch/moving:4", "NextEventSearch/moving:1"},
                                       {"NextEventSearch/moving:8", "NextEventSearch/moving:1"},
                                       {"NextEventSearch/moving:16", "NextEventSearch/moving:1"}});
}
