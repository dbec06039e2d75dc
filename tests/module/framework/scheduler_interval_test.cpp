// Interval callbacks: the call with 0 at registration, one tick per frame at most, the
// count limit, and failures.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/exception.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::ky_update;
using scheduler_testing::SchedulerTest;

using Ticks = std::vector<std::pair<int, int>>;  // (frame, count); frame 0: the registration

struct CountCase {
  // A positive count includes the call at registration; zero or less sets no limit.
  int count;
  Ticks expected;  // over eight frames of 0.5 s with an interval of 1 s
};

class IntervalCount : public SchedulerTest, public ::testing::WithParamInterface<CountCase> {};

// The clock passes 1, 2, 3 and 4 s in frames 2, 4, 6 and 8. A count of 3 is used up by the calls
// 0, 1 and 2, so its last tick falls in frame 4.
TEST_P(IntervalCount, GivesCountCallsInAllOrCallsWithoutEnd) {
  Ticks ticks;
  ky_update::doInterval(
      "i", [&](int n) { ticks.emplace_back(frame(), n); }, 1.0f, GetParam().count);
  steps(8, 0.5f);
  EXPECT_EQ(ticks, GetParam().expected);
  // An interval that has used up its count leaves the table; an endless one stays.
  EXPECT_EQ(scheduler->event_interval.Count(), GetParam().count > 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, IntervalCount,
                         ::testing::Values(CountCase{3, {{0, 0}, {2, 1}, {4, 2}}}, CountCase{1, {{0, 0}}},
                                           CountCase{0, {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}}},
                                           CountCase{-1, {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}}}),
                         [](const auto& info) {
                           // A minus sign is not allowed in a test name. All negative counts would
                           // get this same name, so only one can be listed.
                           int count = info.param.count;
                           return count < 0 ? std::string("Minus1") : "Count" + std::to_string(count);
                         });

TEST_F(SchedulerTest, AfterALongFrameTheTicksCatchUpOneAFrame) {
  Ticks ticks;
  ky_update::doInterval(
      "i", [&](int n) { ticks.emplace_back(frame(), n); }, 1.0f);
  step(0.5f);  // merged
  step(3.0f);  // TotalTime 3.5: due three times over, ticks once
  // The clock stands still at 3.5, yet the ticks due at 2 and 3 s follow in frames 3 and 4. Frame
  // 5 adds none, as the next is due at 4 s.
  steps(3, 0.0f);
  EXPECT_EQ(ticks, (Ticks{{0, 0}, {2, 1}, {3, 2}, {4, 3}}));
}

// A failed tick still counts and does not remove the entry, so each later frame ticks and reports
// again.
TEST_F(SchedulerTest, AThrowingIntervalIsReportedWithoutAPointAndStays) {
  int calls = 0;
  ky_update::doInterval(
      "clock",
      [&](int n) {
        ++calls;
        if (n > 0) throw engine::Exception("tick failed", "at Tick()");
      },
      1.0f);
  steps(4, 1.0f);
  EXPECT_EQ(calls, 4);  // 0 at once, then frames 2, 3 and 4
  EXPECT_EQ(report.tags(),
            (scheduler_testing::Trace{"clocklogic_interval", "clocklogic_interval", "clocklogic_interval"}));
  EXPECT_EQ(report.reports[0].stack, "at Tick()");
}

// The exception of the first call reaches the caller of doInterval and is not reported. The entry
// remains, and its ticks in frames 2 and 3 bring the calls to 3.
TEST_F(SchedulerTest, TheCallAtRegistrationIsUnguardedAndKeepsTheEntry) {
  int calls = 0;
  auto action = [&](int n) {
    ++calls;
    if (n == 0) throw engine::InvalidOperationException("first call");
  };
  EXPECT_THROW(ky_update::doInterval("i", action, 1.0f), engine::InvalidOperationException);
  steps(3, 1.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(report.reports.empty());
}

// Both intervals are due in frame 2. The remover, registered first, ticks first and takes the
// victim out before its turn, leaving only the 0 from registration.
TEST_F(SchedulerTest, AnIntervalRemovedDuringThePassDoesNotTick) {
  std::vector<int> ticks;
  ky_update::doInterval(
      "remover",
      [&](int n) {
        if (n == 1) ky_update::RemoveInterval("victim");
      },
      1.0f);
  ky_update::doInterval(
      "victim", [&](int n) { ticks.push_back(n); }, 1.0f);
  steps(4, 1.0f);
  EXPECT_EQ(ticks, std::vector<int>{0});
}

}  // namespace
