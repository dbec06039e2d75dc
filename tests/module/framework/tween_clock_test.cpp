// The tween clock: progress by loop type and curve, the delay, finishing once, and what its
// events may do to it while they run.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/exception.h"
#include "module/framework/ky_tweener.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::ky_tweener;
using kyFramework::ky_tweenType;

// Exposes the protected forced end.
class OpenTweener : public ky_tweener {
 public:
  using ky_tweener::tween_finish;
};

// One row of the progress table. The expected value is what TweenValue gives after a single
// advance from time 0, with no curve and no delay set.
struct ProgressCase {
  const char* name;
  ky_tweenType type;
  float duration;
  float advance;  // one advance from time 0
  float expected;
};

class Progress : public ::testing::TestWithParam<ProgressCase> {};

// Each case starts a fresh tweener, so nothing from an earlier row can leak into the result.
TEST_P(Progress, FollowsTheLoopType) {
  const auto& c = GetParam();
  ky_tweener t;
  t.duration = c.duration;
  // The type goes in second because PlayForwards leaves the tweener at ONCE; in the other order a
  // LOOP or PINGPONG case would be measured as a one-shot.
  t.PlayForwards();
  t.Play(c.type);
  t.tweenUpdate(c.advance);
  EXPECT_FLOAT_EQ(t.TweenValue(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Progress,
                         ::testing::Values(ProgressCase{"PingPongRising", ky_tweenType::PINGPONG, 1.0f, 0.25f, 0.25f},
                                           ProgressCase{"PingPongFalling", ky_tweenType::PINGPONG, 1.0f, 1.5f, 0.5f},
                                           ProgressCase{"PingPongSecondRun", ky_tweenType::PINGPONG, 1.0f, 2.5f, 0.5f},
                                           ProgressCase{"PingPongAtTwo", ky_tweenType::PINGPONG, 1.0f, 2.0f, 0.0f},
                                           ProgressCase{"LoopSecondRun", ky_tweenType::LOOP, 1.0f, 1.25f, 0.25f},
                                           ProgressCase{"LoopAtOne", ky_tweenType::LOOP, 1.0f, 1.0f, 0.0f},
                                           ProgressCase{"OnceHalfway", ky_tweenType::ONCE, 2.0f, 1.0f, 0.5f},
                                           ProgressCase{"OncePastTheEnd", ky_tweenType::ONCE, 1.0f, 1.5f, 1.0f},
                                           ProgressCase{"ZeroDuration", ky_tweenType::ONCE, 0.0f, 1.0f, 0.0f},
                                           ProgressCase{"NegativeDuration", ky_tweenType::LOOP, -1.0f, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenClock, ADelayedOneShotSeesItsProgressThenFinishesRightAfterOne) {
  ky_tweener t;
  t.duration = 2.0f;
  t.delay = 1.0f;
  t.PlayForwards();
  std::vector<std::string> events;
  t.event_update = [&] { events.push_back(std::to_string(t.TweenValue())); };
  t.event_finish = [&] { events.push_back("finish"); };
  for (int i = 0; i < 8; ++i) t.tweenUpdate(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"0.000000", "0.250000", "0.500000", "0.750000", "1.000000", "finish"}));
  EXPECT_TRUE(t.isFinish);
  EXPECT_FALSE(t.event_finish);
}

// One second of two is a progress of 0.5, which the first curve squares to 0.25. The second curve
// shows that its result is not clamped: 1 + 10 = 11. The curve shapes the value when it is read,
// so taking it away after the finish brings back the plain 1.
TEST(TweenClock, ACurveShapesTheProgressAndTheFinishedValue) {
  ky_tweener t;
  t.duration = 2.0f;
  t.SetCuve([](float x) { return x * x; });
  t.PlayForwards();
  t.tweenUpdate(1.0f);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.25f);
  t.SetCuve([](float x) { return x + 10.0f; });
  t.tweenUpdate(1.0f);
  EXPECT_FLOAT_EQ(t.TweenValue(), 11.0f);  // curve(1)
  t.SetCuve(nullptr);
  EXPECT_FLOAT_EQ(t.TweenValue(), 1.0f);
}

TEST(TweenClock, AFinishedTweenerStaysAtOneUntilPlayedForwards) {
  ky_tweener t;
  t.duration = 1.0f;
  t.PlayForwards();
  int updates = 0;
  t.event_update = [&] { ++updates; };
  t.tweenUpdate(1.0f);
  ASSERT_TRUE(t.isFinish);
  for (auto type : {ky_tweenType::LOOP, ky_tweenType::PINGPONG}) {
    t.Play(type);  // does not restart
    t.tweenUpdate(0.25f);
    EXPECT_TRUE(t.isFinish);
    EXPECT_FLOAT_EQ(t.TweenValue(), 1.0f);
  }
  // The one update came from the advance that finished the tween; the advances after Play fired
  // none.
  EXPECT_EQ(updates, 1);
  t.PlayForwards();
  EXPECT_FALSE(t.isFinish);
  EXPECT_EQ(t.TType, ky_tweenType::ONCE);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.0f);
  t.tweenUpdate(0.5f);
  // The update event survives the finish and fires again after the restart, unlike the finish
  // event.
  EXPECT_EQ(updates, 2);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.5f);
}

// One second of four gives 0.25. The paused second is not counted, so after Play the next one
// brings the time to 2 and the value to 0.5.
TEST(TweenClock, PauseKeepsThePlayTimeAndResetStopsAtZero) {
  ky_tweener t;
  t.duration = 4.0f;
  t.PlayForwards();
  t.tweenUpdate(1.0f);
  t.Pause();
  t.tweenUpdate(1.0f);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.25f);
  t.Play(ky_tweenType::LOOP);
  t.tweenUpdate(1.0f);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.5f);
  t.Reset();
  EXPECT_FALSE(t.isPlaying);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.0f);
  t.PlayBackwards();
  EXPECT_FALSE(t.isForward);
  EXPECT_TRUE(t.isPlaying);
}

// Progress for a zero duration is 0, so the one-shot ends without ever showing 1. The two advances
// together give one update and one finish.
TEST(TweenClock, AZeroDurationOneShotSeesZeroThenFinishes) {
  ky_tweener t;
  t.duration = 0.0f;
  t.PlayForwards();
  std::vector<float> seen;
  int finishes = 0;
  t.event_update = [&] { seen.push_back(t.TweenValue()); };
  t.event_finish = [&] { ++finishes; };
  t.tweenUpdate(0.0f);
  t.tweenUpdate(1.0f);
  EXPECT_EQ(seen, std::vector<float>{0.0f});
  EXPECT_EQ(finishes, 1);
  EXPECT_FLOAT_EQ(t.TweenValue(), 0.0f);
}

// Holds the capturing report for the whole test, so that errors logged while a tween advances can
// be read back from debugErrors.
class TweenClockLogged : public ::testing::Test {
 protected:
  scheduler_testing::CapturingReport report;
};

TEST_F(TweenClockLogged, AThrowingUpdateEventIsLoggedAndTheTweenGoesOn) {
  ky_tweener t;
  t.duration = 1.0f;
  t.PlayForwards();
  int finishes = 0;
  t.event_update = [] { throw engine::Exception("bad frame"); };
  t.event_finish = [&] { ++finishes; };
  t.tweenUpdate(0.5f);
  t.tweenUpdate(0.5f);
  EXPECT_EQ(report.debugErrors, (std::vector<std::string>{"tweener error: bad frame", "tweener error: bad frame"}));
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(t.event_update);  // kept
}

// Unlike an update event's error, this one passes out of tweenUpdate. The second advance shows
// that the throw does not leave the finish pending.
TEST(TweenClock, AThrowingFinishEventLeavesToTheCallerAndNeverRunsTwice) {
  ky_tweener t;
  t.duration = 1.0f;
  t.PlayForwards();
  int finishes = 0;
  t.event_finish = [&] {
    ++finishes;
    throw engine::Exception("finish failed");
  };
  EXPECT_THROW(t.tweenUpdate(1.0f), engine::Exception);
  t.tweenUpdate(1.0f);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(t.isFinish);
}

TEST(TweenClock, TweenFinishForcesTheEndOnce) {
  OpenTweener t;
  t.duration = 10.0f;
  t.PlayForwards();
  // A looping tween would not reach an end by advancing, so the finish here comes from the forced
  // call alone, and the value jumps to 1 with no time played.
  t.Play(ky_tweenType::LOOP);
  int finishes = 0;
  t.event_finish = [&] { ++finishes; };
  t.tween_finish();
  t.tween_finish();
  EXPECT_EQ(finishes, 1);
  EXPECT_FLOAT_EQ(t.TweenValue(), 1.0f);
}

// Clearing or replacing the update event from inside it keeps the running closure alive
// until it returns.
TEST(TweenClock, AnUpdateEventMayClearOrReplaceItself) {
  ky_tweener t;
  t.duration = 10.0f;
  t.PlayForwards();
  std::vector<std::string> calls;
  auto payload = std::make_shared<std::string>("first");  // state owned by the closure
  t.event_update = [&t, &calls, payload] {
    calls.push_back(*payload);
    t.setUpdateEvent([&t, &calls] {
      calls.push_back("second");
      t.Clear();
      calls.push_back(t.event_update ? "still set" : "cleared");
      t.tweenUpdate(0.0f);  // advancing itself runs nothing now
    });
    calls.push_back(*payload);  // the closure is still alive
  };
  // Drops the test's own reference, leaving the closure as the string's sole owner. If replacing
  // the event destroyed the running closure, its second read of the string would touch freed
  // memory.
  payload.reset();
  // The first advance logs "first" twice and installs the replacement, the second runs it and
  // clears the event, and the last two find nothing to call.
  for (int i = 0; i < 4; ++i) t.tweenUpdate(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second", "cleared"}));
  EXPECT_FALSE(t.event_update);
}

// A tweener takes the counter's present value and then moves it on, so the one after INT_MAX gets
// INT_MIN. Signed overflow is undefined in C++, so the step has to wrap explicitly. The shared
// counter is put back before the last two tweeners are made.
TEST(TweenClock, IdentifiersCountUpAndWrapWithoutOverflow) {
  const int saved = ky_tweener::TWEENID;
  ky_tweener::TWEENID = INT_MAX;
  ky_tweener last;
  ky_tweener wrapped;
  EXPECT_EQ(last.tween_id, INT_MAX);
  EXPECT_EQ(wrapped.tween_id, INT_MIN);
  ky_tweener::TWEENID = saved;
  ky_tweener a, b;
  EXPECT_EQ(a.tween_id, saved);
  EXPECT_EQ(b.tween_id, saved + 1);
}

}  // namespace
