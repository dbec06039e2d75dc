// The culled search against the exhaustive one, side by side on the same scenes: jittered
// breaks on the standard table and random scenes on the test table (positions, spins,
// speeds, flights and near-grazes of balls, cushion ends and pockets). Every event and every
// ball after it must be the same bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/player.h"
#include "tests/module/billiards/eight_pool_table.h"
#include "tests/support/log_capture.h"

namespace {

using namespace billiards_test;
using engine::double3;
using Mode = PhysicsSolver::SearchMode;

// The sanitizer build runs far slower: it replays a sample of the scenes.
#ifdef BILLIARDS_SHORT_SIDE_BY_SIDE
constexpr int kBreaksPerSpeed = 40;
constexpr int kRandomScenes = 60;
#else
constexpr int kBreaksPerSpeed = 1000;
constexpr int kRandomScenes = 500;
#endif

bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same(const double3& a, const double3& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

bool same(const Event& a, const Event& b) {
  return same(a.Time, b.Time) && a.BallIndex == b.BallIndex && a.OtherIndex == b.OtherIndex &&
         a.VertexIndex == b.VertexIndex && a.Type == b.Type && a.Motion == b.Motion && a.BallId == b.BallId &&
         a.OtherBallId == b.OtherBallId;
}

bool same(const Ball& a, const Ball& b) {
  return a.Identifier == b.Identifier && a.Motion == b.Motion && a.State == b.State && same(a.Position, b.Position) &&
         same(a.Velocity, b.Velocity) && same(a.AngularVelocity, b.AngularVelocity) && same(a.Mass, b.Mass) &&
         same(a.Radius, b.Radius) && same(a.Inertia, b.Inertia) && same(a.InverseInertia, b.InverseInertia) &&
         same(a.InverseMass, b.InverseMass) && same(a.Rotation.x, b.Rotation.x) && same(a.Rotation.y, b.Rotation.y) &&
         same(a.Rotation.z, b.Rotation.z) && same(a.Rotation.w, b.Rotation.w) && same(a.AccCoeff, b.AccCoeff) &&
         same(a.VelCoeff, b.VelCoeff);
}

bool same(const std::vector<Ball>& a, const std::vector<Ball>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

// Runs both searches from the same scene, event by event, until nothing happens or `cap`
// events; the first difference fails the test with both events and scenes. Returns the
// number of events.
int replaySideBySide(const PhysicsSolverConstants& constants, const TableScene& start, int cap,
                     const std::string& what) {
  const PhysicsSolver culled(constants, Mode::Culled);
  const PhysicsSolver exhaustive(constants, Mode::Exhaustive);
  TableScene a = start, b = start;
  for (int n = 0; n < cap; ++n) {
    const Event ea = culled.GetNextEvent(a.view());
    const Event eb = exhaustive.GetNextEvent(b.view());
    if (!same(ea, eb)) {
      ADD_FAILURE() << what << ": event " << n << " differs\nculled:     " << describe(ea, a)
                    << "exhaustive: " << describe(eb, b);
      return n;
    }
    if (ea.Type == EventType::None) return n + 1;
    culled.Step(a.view(), ea);
    exhaustive.Step(b.view(), eb);
    if (!same(a.balls, b.balls)) {
      ADD_FAILURE() << what << ": the balls differ after event " << n << "\nculled:     " << describe(ea, a)
                    << "exhaustive: " << describe(eb, b);
      return n;
    }
  }
  return cap;
}

// One speed per test, so that the three run side by side.
class CulledBreaks : public testing::TestWithParam<double> {};

TEST_P(CulledBreaks, MatchTheExhaustiveSearchBitForBit) {
  const double speed = GetParam();
  testing_support::LogCapture quiet;
  engine::Player player;
  const EightPoolTable layout = buildEightPoolTable();
  const ovk::BilliardManagedScene managed(layout.components);
  const PhysicsSolver solver(tableConstants(false));
  const Cue cue = (*layout.components.Cues)[0]->Data();

  std::mt19937_64 random(static_cast<std::uint64_t>(speed));
  std::uniform_real_distribution<double> micrometre(-1e-6, 1e-6);
  long events = 0;
  for (int n = 0; n < kBreaksPerSpeed; ++n) {
    TableScene scene{*managed.Balls, *managed.Holes, *managed.Cushions};
    // The first break is the exact layout; the others move every rack ball by up to a
    // micrometre.
    for (std::size_t i = 0; n > 0 && i < scene.balls.size(); ++i) {
      if (static_cast<int>(i) == layout.cueBall) continue;
      scene.balls[i].Position.x += micrometre(random);
      scene.balls[i].Position.z += micrometre(random);
    }
    strikeTowardRack(scene.balls, layout.cueBall, cue, speed, solver);
    events += replaySideBySide(tableConstants(false), scene, 20000, "break #" + std::to_string(n));
    if (HasFailure()) return;
  }
  // Every break runs to rest through hundreds of events.
  EXPECT_GT(events, 300L * kBreaksPerSpeed);
}

INSTANTIATE_TEST_SUITE_P(SearchCulling, CulledBreaks, testing::Values(4.0, 8.0, 12.0),
                         [](const testing::TestParamInfo<double>& info) {
                           return std::to_string(static_cast<int>(info.param)) + "mps";
                         });

// Random scenes on the test table: up to 16 balls, some resting, some struck with random
// velocities and spins (some lift off the cloth), and for every scene one near-graze chosen
// among a ball passing another, a ball running along a rail at its radius and a ball passing
// a pocket's capture circle, each within a hair of touching on either side.
TableScene randomScene(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto between = [&](double lo, double hi) { return lo + (hi - lo) * unit(random); };
  TableScene scene = standardTable();
  const int count = 1 + static_cast<int>(unit(random) * 16);
  const double D = kBallRadius + kBallRadius;
  for (int id = 0; id < count; ++id) {
    Ball ball;
    // Apart from the others, or nearly touching one of them.
    for (int attempt = 0; attempt < 50; ++attempt) {
      ball = ballAt(id, between(-1.05, 1.05), between(-0.49, 0.49));
      if (!scene.balls.empty() && unit(random) < 0.2) {
        const Ball& other = scene.balls[static_cast<std::size_t>(unit(random) * scene.balls.size())];
        const double angle = between(0.0, 6.283185307179586);
        const double gaps[] = {0.0, 1e-12, 1e-9, 1e-6, 1e-3};
        const double gap = gaps[static_cast<int>(unit(random) * 5)];
        ball.Position = other.Position + double3{std::cos(angle), 0.0, std::sin(angle)} * (D + gap);
      }
      bool apart = std::fabs(ball.Position.x) < 1.06 && std::fabs(ball.Position.z) < 0.5;
      for (const Ball& other : scene.balls) {
        if (engine::length(other.Position - ball.Position) < D) apart = false;
      }
      if (apart) break;
    }
    if (unit(random) < 0.6) {
      const double heading = between(0.0, 6.283185307179586);
      const double speed = between(0.0, 6.0);
      ball.Velocity = {speed * std::cos(heading), unit(random) < 0.15 ? between(0.0, 1.5) : 0.0,
                       speed * std::sin(heading)};
      ball.AngularVelocity = {between(-150.0, 150.0), between(-60.0, 60.0), between(-150.0, 150.0)};
      ball.State = State::Struck;
    }
    scene.balls.push_back(ball);
  }

  // One near-graze, a hair inside or outside of touching.
  const double hairs[] = {0.0, 1e-13, -1e-13, 1e-10, -1e-10, 1e-7, -1e-7};
  const double hair = hairs[static_cast<int>(unit(random) * 7)];
  Ball& mover = scene.balls[0];
  mover.State = State::Struck;
  mover.AngularVelocity = {};
  const double speed = between(0.3, 4.0);
  switch (static_cast<int>(unit(random) * 3)) {
    case 0: {
      if (scene.balls.size() < 2) break;
      // Aim past ball 1 so that the straight path misses it by `hair`.
      const Ball& target = scene.balls[1];
      const double3 away = mover.Position - target.Position;
      const double3 side{-away.z, 0.0, away.x};
      const double3 passBy = target.Position + side * ((D + hair) / engine::length(side));
      mover.Velocity = engine::normalizeSafe(passBy - mover.Position) * speed;
      break;
    }
    case 1: {
      // Along the z < 0 rail at the radius, plus the hair, from the nose's line.
      mover.Position = {between(-0.9, 0.9), 0.0, -0.56 + kBallRadius + hair};
      mover.Velocity = {unit(random) < 0.5 ? speed : -speed, 0.0, 0.0};
      break;
    }
    default: {
      // Past the side pocket at z = 0.56, its capture circle grazed by the hair.
      const double reach = 0.05 + kBallRadius + hair;
      mover.Position = {between(-0.8, -0.2), 0.0, 0.56 - reach};
      mover.Velocity = {speed, 0.0, 0.0};
      break;
    }
  }
  return scene;
}

TEST(SearchCulling, RandomScenesMatchTheExhaustiveSearchBitForBit) {
  std::mt19937_64 random(11);
  long events = 0;
  for (int n = 0; n < kRandomScenes; ++n) {
    const bool planar = n % 2 == 1;
    const TableScene scene = randomScene(random);
    events += replaySideBySide(tableConstants(planar), scene, 3000,
                               "random scene #" + std::to_string(n) + (planar ? " (planar)" : ""));
    if (HasFailure()) return;
  }
  EXPECT_GT(events, 20L * kRandomScenes);
}

// Scenes that the bounds must leave to the full search: values they cannot vouch for.
TEST(SearchCulling, ScenesOutsideTheBoundsAreSearchedInFull) {
  struct Case {
    const char* name;
    void (*edit)(TableScene&);
  };
  const Case cases[] = {
      {"a NaN velocity", [](TableScene& s) { s.balls[1].Velocity.x = std::nan(""); }},
      {"a ball far off the table",
       [](TableScene& s) {
         s.balls[1].Position = {1e20, 0.0, 0.0};
       }},
      {"a negative radius", [](TableScene& s) { s.balls[2].Radius = -0.01; }},
      {"a cushion with a NaN height", [](TableScene& s) { s.cushions[4].Height = std::nanf(""); }},
      // The x < 0 rail's nose turned across the table in the path of ball 0.
      {"a cushion whose direction was written apart from its ends",
       [](TableScene& s) {
         s.cushions[4].Dir = {1.0, 0.0, 0.0};
         s.cushions[4].Distance = 1.0;
         s.balls[0].Velocity = {0.0, 0.0, 1.5};
       }},
      {"a pocket of negative radius", [](TableScene& s) { s.holes[1].Radius = -0.2; }},
  };
  for (const Case& c : cases) {
    for (const bool planar : {false, true}) {
      TableScene scene = standardTable();
      scene.balls = {ballAt(0, -0.6, -0.3), ballAt(1, 0.2, 0.1), ballAt(2, 0.5, -0.4)};
      for (Ball& ball : scene.balls) {
        ball.Velocity = {1.7, 0.0, -0.9};
        ball.State = State::Struck;
      }
      c.edit(scene);
      replaySideBySide(tableConstants(planar), scene, 2000, c.name);
    }
  }
}

}  // namespace
