// Delayed calls: the frame in which a call of 0 seconds runs depends on where in the frame it
// was registered; equal due times keep registration order; cancelling is by key identity.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::Key;
using kyFramework::ky_update;
using scheduler_testing::caseName;
using scheduler_testing::SchedulerTest;
using scheduler_testing::Trace;

struct LatencyCase {
  // The text doubles as the test's name once caseName has stripped it, so two cases must differ in
  // their letters or digits.
  const char* where;
  // Arranges for `registerCall` to run once, in a frame step.
  void (*arrange)(SchedulerTest& test, std::function<void()> registerCall);
  // Frames between registration and run: 1 if the delayed pass of the registering frame is still
  // to come or under way, 2 if it is over, since the call then waits for the next frame's merge.
  int framesLater;
};

class DelayLatency : public SchedulerTest, public ::testing::WithParamInterface<LatencyCase> {};

const LatencyCase kLatencyCases[] = {
    {"from an update callback",
     [](SchedulerTest&, std::function<void()> registerCall) {
       // The flag lives in the closure and limits the registration to one frame. Without it both
       // recorded frames would be overwritten each frame, and the difference would come out as 0.
       ky_update::doUpdate("poll", [registerCall, done = false](float) mutable {
         if (!done) registerCall();
         done = true;
       });
     },
     1},
    {"from inside a delayed call",
     [](SchedulerTest&, std::function<void()> registerCall) { ky_update::doLater("outer", registerCall, 0.0f); }, 1},
    {"from a component stepped after the scheduler",
     [](SchedulerTest& test, std::function<void()> registerCall) {
       // The probe steps after the scheduler, so frame 2's merge is already over: the call is
       // merged in frame 3 and runs in frame 4.
       test.probe->onUpdate = [&test, registerCall] {
         if (test.frame() == 2) registerCall();
       };
     },
     2},
    {"from the engine's late phase",
     [](SchedulerTest& test, std::function<void()> registerCall) {
       test.probe->onLateUpdate = [&test, registerCall] {
         if (test.frame() == 2) registerCall();
       };
     },
     2},
};

TEST_P(DelayLatency, ACallOfZeroSecondsRunsInTheExpectedFrame) {
  // Zero stands for "has not happened", as frames stepped by the test count from 1.
  int ranIn = 0;
  int registeredIn = 0;
  GetParam().arrange(*this, [&] {
    registeredIn = frame();
    ky_update::doLater(
        "inner", [&] { ranIn = frame(); }, 0.0f);
  });
  // Six frames leave room for the slowest cases, which register in frame 2 and run in frame 4.
  steps(6);
  // Fails the test if the arrangement did not register anything; otherwise the difference below
  // would have no meaning.
  ASSERT_GT(registeredIn, 0);
  EXPECT_EQ(ranIn - registeredIn, GetParam().framesLater);
}

INSTANTIATE_TEST_SUITE_P(Where, DelayLatency, ::testing::ValuesIn(kLatencyCases),
                         [](const auto& info) { return caseName(info.param.where); });

TEST_F(SchedulerTest, ACallRegisteredBetweenFramesRunsInTheSecondFrame) {
  ky_update::doLater("between", marker("between"), 0.0f);
  step();  // the delayed pass of frame 1 ends with the merge that makes it visible
  EXPECT_TRUE(trace.empty());
  step();
  EXPECT_EQ(trace, Trace{"between@2"});
}

TEST_F(SchedulerTest, CallsDueTogetherRunInDueOrderThenRegistrationOrder) {
  ky_update::doLater("a", marker("a"), 0.5f);
  ky_update::doLater("b", marker("b"), 0.25f);
  ky_update::doLater("c", marker("c"), 0.5f);
  ky_update::doLater("d", marker("d"), 0.25f);
  // The clock reaches 0.25, so b and d are already due, but the pass works on the merged calls and
  // these four join them only at its end.
  step(0.25f);  // visible from here on
  EXPECT_TRUE(trace.empty());
  step(0.25f);  // all due at once
  EXPECT_EQ(trace, (Trace{"b@2", "d@2", "a@2", "c@2"}));
}

// The delays are multiples of 0.25 from 0 to 1.75, so the 6000 calls share eight due times and
// ties are plentiful. The last are due in frame 7, well within the twelve frames stepped.
TEST_F(SchedulerTest, ThousandsOfCallsRunInDueOrderThenRegistrationOrder) {
  constexpr int kCalls = 6000;
  std::vector<std::pair<float, int>> expected;
  std::vector<int> ran;
  unsigned seed = 12345;
  for (int id = 0; id < kCalls; ++id) {
    // A fixed seed and wrapping unsigned arithmetic give the same delays on every run, so a
    // failure can be repeated.
    seed = seed * 1103515245u + 12345u;
    const float delay = 0.25f * float((seed >> 16) % 8);
    expected.emplace_back(delay, id);
    ky_update::doLater(
        "many", [&ran, id] { ran.push_back(id); }, delay);
  }
  // The comparison looks at the delay alone; the stability of the sort keeps equal delays in order
  // of id, which is the registration order.
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  steps(12, 0.25f);
  ASSERT_EQ(ran.size(), expected.size());
  // ASSERT stops at the first call out of place, where EXPECT could print thousands of failures.
  for (std::size_t i = 0; i < ran.size(); ++i) ASSERT_EQ(ran[i], expected[i].second) << "call " << i;
}

TEST_F(SchedulerTest, APositiveDelayRunsInTheFirstFrameThatReachesIt) {
  ky_update::doLater("late", marker("late"), 1.0f);
  // Quarters are exact in binary floating point, so the clock stands at exactly 0.75 here and at
  // exactly 1.0 after the next step.
  steps(3, 0.25f);
  EXPECT_TRUE(trace.empty());
  step(0.25f);  // TotalTime reaches 1.0
  EXPECT_EQ(trace, Trace{"late@4"});
  steps(3, 0.25f);
  EXPECT_EQ(trace, Trace{"late@4"});  // a call runs once
}

struct CancelCase {
  const char* name;
  Key (*registered)(SchedulerTest& test);
  // Receives the key used for registration, so a case can hand back that very key or build another
  // one.
  Key (*clearWith)(SchedulerTest& test, const Key& registered);
  bool cancels;
};

const CancelCase kCancelCases[] = {
    {"the same text key", [](SchedulerTest&) { return Key("tag"); },
     [](SchedulerTest&, const Key& registered) { return registered; }, true},
    {"an equal but different text", [](SchedulerTest&) { return Key("tag"); },
     [](SchedulerTest&, const Key&) { return Key(std::string("tag")); }, false},
    {"the same engine object", [](SchedulerTest& test) { return Key(test.probe); },
     [](SchedulerTest& test, const Key&) { return Key(test.probe); }, true},
    {"another engine object", [](SchedulerTest& test) { return Key(test.probe); },
     [](SchedulerTest& test, const Key&) { return Key(test.scheduler); }, false},
    {"the null key", [](SchedulerTest&) { return Key("tag"); }, [](SchedulerTest&, const Key&) { return Key(); },
     false},
};

class ClearLaterByIdentity : public SchedulerTest,
                             public ::testing::WithParamInterface<std::tuple<CancelCase, bool>> {};

// The call is due at 0.5, which is frame 2 in both variants. The four frames therefore run past
// its due time, and an empty trace means that it was cancelled, not that it is still waiting.
TEST_P(ClearLaterByIdentity, CancelsOnlyCallsOfThatVeryKey) {
  const auto& [which, afterMerge] = GetParam();
  Key key = which.registered(*this);
  ky_update::doLater(key, marker("call"), 0.5f);
  if (afterMerge) step(0.25f);  // the call now stands in both lists
  ky_update::ClearLater(which.clearWith(*this, key));
  steps(4, 0.25f);
  EXPECT_EQ(trace.empty(), which.cancels);
}

// Each key case runs twice, with the clearing before and after the first merge, because a
// cancellation has to reach the call in either state. The suffix keeps the two names apart.
INSTANTIATE_TEST_SUITE_P(Keys, ClearLaterByIdentity,
                         ::testing::Combine(::testing::ValuesIn(kCancelCases), ::testing::Bool()),
                         [](const auto& info) {
                           return caseName(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_AfterMerge" : "_Pending");
                         });

// Both calls are due in frame 2 and the victim was registered second, so it is still waiting in
// the running pass when the first call clears it. A pass that did not heed cancellations made
// while it runs would add "victim@2".
TEST_F(SchedulerTest, ClearLaterFromAnEarlierCallCancelsACallDueInTheSamePass) {
  Key victim("victim");
  ky_update::doLater(
      "first",
      [&] {
        ky_update::ClearLater(victim);
        mark("first");
      },
      0.0f);
  ky_update::doLater(victim, marker("victim"), 0.0f);
  steps(3);
  EXPECT_EQ(trace, Trace{"first@2"});
}

// Each call fails on its own: three calls are due in frame 2, two throw, and the third still runs.
// The count of 1 after four frames shows that a failed call is not tried again.
TEST_F(SchedulerTest, AThrowingDelayedCallIsReportedUnderItsKeyAndIsGone) {
  int runs = 0;
  ky_update::doLater(
      "kyNative",
      [&] {
        ++runs;
        throw engine::Exception("listener missing", "at Dispatch()");
      },
      0.0f);
  // A null key is accepted here, and its report is tagged with the word "null" in place of the
  // key's text.
  ky_update::doLater(
      nullptr, [] { throw engine::InvalidOperationException("no key"); }, 0.0f);
  ky_update::doLater("after", marker("after"), 0.0f);
  steps(4);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(trace, Trace{"after@2"});  // the pass went on
  ASSERT_EQ(report.reports.size(), 2u);
  EXPECT_EQ(report.reports[0],
            (scheduler_testing::Reported{"kyNative.logic_later", "listener missing", "at Dispatch()"}));
  EXPECT_EQ(report.reports[1].tag, "null.logic_later");
}

// Registration accepts the empty action; the failure appears only when the call comes due in frame
// 2, and goes to the report like an exception thrown by the action.
TEST_F(SchedulerTest, AnEmptyActionFailsLikeANullDelegateAndIsReported) {
  ky_update::doLater("empty", nullptr, 0.0f);
  steps(2);
  ASSERT_EQ(report.reports.size(), 1u);
  EXPECT_EQ(report.reports[0].tag, "empty.logic_later");
  EXPECT_NE(report.reports[0].message.find("Object reference not set"), std::string::npos);
}

}  // namespace
