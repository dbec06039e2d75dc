// A break on the standard table, end to end: the editing tools lay out the table and the
// rack, the components are converted for the solver, the cue ball is struck and the physics
// job runs batches until the balls rest. The events and the outcome are kept as exact text
// in golden/break.txt (BILLIARDS_WRITE_GOLDEN=1 writes it again after a deliberate change).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/player.h"
#include "module/billiards/utility/math_utility.h"
#include "tests/module/billiards/eight_pool_table.h"
#include "tests/module/billiards/golden_file.h"
#include "tests/support/log_capture.h"

namespace {

using namespace billiards_test;

constexpr double kBreakSpeed = 8.0;
constexpr std::size_t kEventCap = 20000;

struct Break {
  ShotLog log;
  ovk::Array<ovk::objects::Polygon> polygons;
  std::vector<Ball> struck;  // the balls as the job started on them
};

// Everything from a fresh player: layout, conversion, strike and the batches.
Break playBreak(const PhysicsJobConstants& batch) {
  testing_support::LogCapture quiet;
  engine::Player player;
  const EightPoolTable table = buildEightPoolTable();
  const ovk::BilliardManagedScene managed(table.components);
  const PhysicsSolver solver(tableConstants(false));

  const PhysicsScene scene(managed, engine::Allocator::Persistent);
  const PhysicsJobOutput output(batch, engine::Allocator::Persistent);
  PhysicsJob job(solver, scene, output, batch);
  Break shot;
  shot.struck = *managed.Balls;
  strikeTowardRack(shot.struck, table.cueBall, (*table.components.Cues)[0]->Data(), kBreakSpeed, solver);
  job.Reset(shot.struck);
  shot.log = runToRest(job, kEventCap);
  shot.polygons = managed.Polygons;
  job.Dispose();
  return shot;
}

std::string joined(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += " " + std::to_string(id);
  return text;
}

// The events, the balls at rest and the answers of the queries.
std::string describeBreak(const Break& shot) {
  std::string text = "# break at 8 m/s\n";
  const std::vector<Event>& events = shot.log.events;
  for (std::size_t i = 0; i + 1 < events.size(); ++i) text += describe(events[i], TableScene{});
  TableScene rest;
  rest.balls = shot.log.balls;
  if (!events.empty()) text += describe(events.back(), rest);
  const auto balls = ovk::makeArray(shot.log.balls);
  text += "pocketed:" + joined(UtilBilliards::GetPocketedBalls(balls).ToList()) + "\n";
  text += "balls to a cushion: " + std::to_string(UtilBilliards::GetDistinctCushionHitNum(events)) + "\n";
  for (const ovk::objects::Polygon& polygon : *shot.polygons) {
    const std::string id = std::to_string(polygon.Identifier());
    text += "inside " + id + ":" + joined(UtilBilliards::GetBallsInsidePolygon(polygon, balls).ToList()) + "\n";
    text += "outside " + id + ":" + joined(UtilBilliards::GetBallsOutsidePolygon(polygon, balls).ToList()) + "\n";
  }
  return text;
}

const PhysicsJobConstants kFrameBatches = batchOf(64, 1.0 / 60.0);

TEST(TableBreak, BreakReplaysItsGoldenLog) {
  const Break shot = playBreak(kFrameBatches);
  ASSERT_TRUE(shot.log.atRest) << "no rest within " << kEventCap << " events";
  expectGolden("break", describeBreak(shot));
}

TEST(TableBreak, SameBreakTwiceGivesIdenticalLogs) {
  EXPECT_EQ(describeBreak(playBreak(kFrameBatches)), describeBreak(playBreak(kFrameBatches)));
}

// However the shot is cut into batches, the job finds the events that searching and
// applying one event at a time finds.
TEST(TableBreak, BatchSizesDoNotChangeTheEvents) {
  const Break reference = playBreak(kFrameBatches);
  TableScene direct;
  direct.balls = reference.struck;
  {
    testing_support::LogCapture quiet;
    engine::Player player;
    const EightPoolTable table = buildEightPoolTable();
    const ovk::BilliardManagedScene managed(table.components);
    direct.holes = *managed.Holes;
    direct.cushions = *managed.Cushions;
  }
  std::vector<Event> expected;
  runEvents(PhysicsSolver(tableConstants(false)), direct, static_cast<int>(kEventCap),
            [&](const Event& e, const TableScene&) { expected.push_back(e); });
  const auto text = [](const std::vector<Event>& events) {
    std::string all;
    for (const Event& e : events) all += describe(e, TableScene{});
    return all;
  };
  EXPECT_EQ(text(reference.log.events), text(expected));
  for (const PhysicsJobConstants& batch : {batchOf(1, 1e9), batchOf(7, 1e9), batchOf(5000, 0.25)}) {
    const Break shot = playBreak(batch);
    EXPECT_TRUE(shot.log.atRest);
    EXPECT_EQ(text(shot.log.events), text(expected)) << batch.MaximumEventsPerStep << " per batch";
  }
}

// The queries answer what the events say happened.
TEST(TableBreak, QueriesAnswerFromTheLog) {
  const Break shot = playBreak(kFrameBatches);
  const auto balls = ovk::makeArray(shot.log.balls);

  std::set<int> pocketedIds, cushionBalls;
  for (const Event& e : shot.log.events) {
    if (e.Type == EventType::PocketCollision) pocketedIds.insert(e.BallId);
    if (e.Type == EventType::CushionCollision && (e.BallIndex != 0 || e.OtherIndex != 0)) {
      cushionBalls.insert(e.BallIndex);
    }
  }
  std::vector<int> pocketedInArrayOrder;
  for (const Ball& ball : *balls) {
    if (pocketedIds.count(ball.Identifier)) pocketedInArrayOrder.push_back(ball.Identifier);
  }
  EXPECT_FALSE(pocketedInArrayOrder.empty()) << "the golden break pockets balls";
  EXPECT_EQ(UtilBilliards::GetPocketedBalls(balls).ToList(), pocketedInArrayOrder);
  EXPECT_EQ(UtilBilliards::GetDistinctCushionHitNum(shot.log.events), static_cast<int>(cushionBalls.size()));

  // Every ball is inside or outside each outline, never both, in array order; the balls
  // left on the cloth lie within the cushions' outline.
  for (const ovk::objects::Polygon& polygon : *shot.polygons) {
    const std::vector<int> inside = UtilBilliards::GetBallsInsidePolygon(polygon, balls).ToList();
    const std::vector<int> outside = UtilBilliards::GetBallsOutsidePolygon(polygon, balls).ToList();
    std::vector<int> each;
    for (const Ball& ball : *balls) {
      const bool in = UtilBilliards::ContainsItem(inside, ball.Identifier);
      EXPECT_NE(in, UtilBilliards::ContainsItem(outside, ball.Identifier)) << ball.Identifier;
      if (polygon.Identifier() == 0 && ball.State != State::Pocketed) {
        EXPECT_TRUE(in) << ball.Identifier;
      }
    }
    EXPECT_TRUE(std::is_sorted(inside.begin(), inside.end(), [&](int a, int b) {
      return ovk::BilliardSceneConversion::GetIndex(balls, a) < ovk::BilliardSceneConversion::GetIndex(balls, b);
    }));
  }
}

}  // namespace
