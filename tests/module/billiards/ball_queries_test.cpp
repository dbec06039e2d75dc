// The scripts' questions about a shot: events found by a test, the balls that went to a
// cushion, the pocketed balls and the balls inside or outside an outline. The ball queries
// read the array when they are walked and keep it alive while they are held.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/exception.h"
#include "engine/jobs/native_array.h"
#include "module/billiards/util_billiards.h"
#include "tests/module/billiards/billiards_table.h"

namespace {

using namespace billiards_test;
using ovk::objects::Polygon;

Event eventOf(EventType type, int ball, int other, double time = 0.5) {
  Event e;
  e.Type = type;
  e.BallIndex = ball;
  e.OtherIndex = other;
  e.Time = time;
  return e;
}

TEST(BallQueries, DistinctCushionHitsCountEachBallOnce) {
  const Event cushion03 = eventOf(EventType::CushionCollision, 0, 3);
  const Event cushion00 = eventOf(EventType::CushionCollision, 0, 0);
  const Event cushion20 = eventOf(EventType::CushionCollision, 2, 0);
  const Event cushion27 = eventOf(EventType::CushionCollision, 2, 7);
  const Event ballPair = eventOf(EventType::BallCollision, 4, 5);
  const struct {
    std::vector<Event> events;
    int expected;
  } cases[] = {
      {{}, 0},
      {{cushion20, cushion27, ballPair}, 1},
      {{cushion03, cushion20}, 2},
      // Ball index 0 against segment 0 is taken for an empty entry and not counted.
      {{cushion00}, 0},
      {{cushion00, cushion03}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(UtilBilliards::GetDistinctCushionHitNum(c.events), c.expected);

  // A whole event buffer: its zero-filled entries past the count are not cushion events.
  const engine::NativeArray<Event> buffer(8, engine::Allocator::Temp);
  buffer[0] = cushion27;
  EXPECT_EQ(UtilBilliards::GetDistinctCushionHitNum(buffer), 1);
  buffer.Dispose();
}

TEST(BallQueries, FirstEventThatPassesTheTest) {
  const std::vector<Event> events{eventOf(EventType::StateTransition, 1, 0, 0.1),
                                  eventOf(EventType::PocketCollision, 3, 2, 0.2),
                                  eventOf(EventType::PocketCollision, 4, 5, 0.3)};
  const auto pocket = [](const Event& e) { return e.Type == EventType::PocketCollision; };
  EXPECT_EQ(UtilBilliards::GetPhysicsSolverEvent(events, pocket).BallIndex, 3);
  const Event none = UtilBilliards::GetPhysicsSolverEvent(events, [](const Event& e) { return e.Time > 1.0; });
  EXPECT_EQ(none.Type, EventType::None);
  EXPECT_EQ(none.Time, 0.0);
  EXPECT_THROW(UtilBilliards::GetPhysicsSolverEvent(events, {}), engine::NullReferenceException);
}

TEST(BallQueries, PocketedBallsAreReadWhenWalked) {
  auto balls = ovk::makeArray<Ball>({ballAt(3, 0, 0), ballAt(9, 0.1, 0), ballAt(4, 0.2, 0)});
  (*balls)[2].State = State::Pocketed;
  const ovk::BallIdSequence pocketed = UtilBilliards::GetPocketedBalls(balls);
  (*balls)[0].State = State::Pocketed;  // after the query, before the walk
  EXPECT_EQ(pocketed.ToList(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(UtilBilliards::ContainsItem(pocketed, 4));
  EXPECT_FALSE(UtilBilliards::ContainsItem(pocketed, 9));

  // The sequence keeps the array alive after its owner let go of it...
  balls.reset();
  EXPECT_EQ(pocketed.ToList(), (std::vector<int>{3, 4}));

  // ...and a walk stops at the end of an array that shrank under it.
  auto shrinking = ovk::makeArray<Ball>({ballAt(1, 0, 0), ballAt(2, 0.1, 0), ballAt(5, 0.2, 0)});
  for (Ball& b : *shrinking) b.State = State::Pocketed;
  std::vector<int> seen;
  for (int id : UtilBilliards::GetPocketedBalls(shrinking)) {
    seen.push_back(id);
    shrinking->resize(1);
  }
  EXPECT_EQ(seen, std::vector<int>{1});

  EXPECT_THROW(UtilBilliards::GetPocketedBalls(nullptr).ToList(), engine::NullReferenceException);
}

// The outline 0 <= x, z <= 1: every ball is in exactly one of the two lists, those on an
// edge by the even-odd rule (the right and top edges count as inside).
TEST(BallQueries, InsideAndOutsideSplitTheBallsByTheirNarrowedCentres) {
  const Polygon square(1, ovk::makeArray<engine::Vector3>({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}));
  auto balls = ovk::makeArray<Ball>({
      ballAt(1, 0.5, 0.5),    // inside
      ballAt(2, 2.0, 0.5),    // outside
      ballAt(3, 0.0, 0.5),    // left edge
      ballAt(4, 1.0, 0.5),    // right edge
      ballAt(5, 0.5, 0.0),    // bottom edge, along which no edge is crossed
      ballAt(6, 0.5, 1.0),    // top edge
      ballAt(7, 0.5, 1e-50),  // inside in double, on the bottom edge in single precision
  });
  (*balls)[0].Position.y = 5.0;  // height plays no part
  const std::vector<int> inside = UtilBilliards::GetBallsInsidePolygon(square, balls).ToList();
  const std::vector<int> outside = UtilBilliards::GetBallsOutsidePolygon(square, balls).ToList();
  EXPECT_EQ(inside, (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(outside, (std::vector<int>{2, 3, 5, 7}));
  EXPECT_TRUE(UtilBilliards::ContainsItem(std::vector<int>{2, 3}, 3));
}

}  // namespace
