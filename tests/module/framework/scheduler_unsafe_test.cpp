// ky_update_unsafe: the same scheduler without guards, on its own state.
#include <gtest/gtest.h>

#include "engine/core/exception.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::ky_update;
using kyFramework::ky_update_unsafe;
using scheduler_testing::Reported;
using scheduler_testing::Trace;
using scheduler_testing::UnsafeSchedulerTest;

TEST_F(UnsafeSchedulerTest, StartWritesItsOwnInitLine) {
  step();
  EXPECT_EQ(report.infos, (std::vector<Reported>{{"ky_update_unsafe.Start", "kyUpdateUnsafe Init", ""}}));
}

// Both schedulers use the key "k" without a collision, because each class has its own tables. Two
// steps of 0.5 s add 1.0 to the unscaled clock, while the guarded one gains 2 * 0.5 * 3 and goes
// from 100 to 103.
TEST_F(UnsafeSchedulerTest, HasItsOwnInstanceClockAndTables) {
  auto* guarded = engine::GameObject::Create("guarded")->AddComponent<ky_update>();
  ky_update::TotalTime = 100.0f;
  ky_update::TimeScale = 3.0f;
  ky_update_unsafe::doUpdate("k", updateMarker("unsafe"));
  ky_update::doUpdate("k", updateMarker("guarded"));
  EXPECT_EQ(ky_update_unsafe::ins.tryGet(), scheduler);  // the guarded one did not replace it
  steps(2, 0.5f);
  // The fixture resets the static values of the unsafe class only, so this one has to be restored
  // by hand for later tests.
  ky_update::TimeScale = 1.0f;
  EXPECT_EQ(ky_update_unsafe::TotalTime, 1.0f);
  EXPECT_EQ(ky_update::TotalTime, 103.0f);
  EXPECT_EQ(trace, (Trace{"unsafe@2", "guarded@2"}));
  EXPECT_EQ(guarded->event_update.Count(), 1);
  EXPECT_EQ(scheduler->event_update.Count(), 1);
}

// The first exception of an update, late or interval callback ends the frame step: nothing
// is reported, error_remove is not read, and the callback runs (and throws) again.
struct ThrowCase {
  const char* pass;
  void (*registerThrowing)(std::function<void()> body);
};

// The update and late cases pass `true` for error_remove, to show that even then the throwing
// callback stays registered.
const ThrowCase kThrowCases[] = {
    {"Update",
     [](std::function<void()> body) {
       ky_update_unsafe::doUpdate(
           "k", [body](float) { body(); }, true);
     }},
    {"Late",
     [](std::function<void()> body) {
       ky_update_unsafe::doLateUpdate(
           "k", [body](float) { body(); }, true);
     }},
    {"Interval",
     [](std::function<void()> body) {
       ky_update_unsafe::doInterval(
           "k",
           [body](int n) {
             // The call with 0 would throw straight out of `doInterval` into the test, before any
             // frame has run.
             if (n > 0) body();
           },
           0.0f);
     }},
};

class UnguardedPass : public UnsafeSchedulerTest, public ::testing::WithParamInterface<ThrowCase> {};

// Frame 1 only merges, so it completes and the delayed call becomes visible. From frame 2 on the
// exception leaves the step before the delayed pass, and "delayed" stays due without running.
TEST_P(UnguardedPass, AThrowingCallbackEndsTheStepEveryFrame) {
  int runs = 0;
  GetParam().registerThrowing([&] {
    ++runs;
    throw engine::Exception("unguarded");
  });
  ky_update_unsafe::doLater("delayed", marker("delayed"), 0.0f);
  steps(4);
  EXPECT_EQ(runs, 3);          // frames 2, 3 and 4
  EXPECT_TRUE(trace.empty());  // the delayed pass is never reached
  EXPECT_TRUE(report.reports.empty());
  EXPECT_TRUE(log().contains("unguarded"));  // the engine's own frame guard logs it
}

INSTANTIATE_TEST_SUITE_P(Passes, UnguardedPass, ::testing::ValuesIn(kThrowCases),
                         [](const auto& info) { return std::string(info.param.pass); });

TEST_F(UnsafeSchedulerTest, AThrowingDelayedCallStaysAndIsDueAgain) {
  int runs = 0;
  ky_update_unsafe::doLater(
      "bad",
      [&] {
        ++runs;
        throw engine::Exception("delayed failure");
      },
      0.0f);
  ky_update_unsafe::doLater("queued behind", marker("behind"), 0.0f);
  steps(4);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(scheduler->event_later.size(), 2u);
  EXPECT_TRUE(report.reports.empty());
}

// In contrast to the guarded scheduler, the exception of b leaves the run, so c is never called
// and the message reaches the engine's log.
TEST_F(UnsafeSchedulerTest, AThrowingQuitActionEndsTheQuitRun) {
  ky_update_unsafe::doApplicationQuit("a", marker("a"));
  ky_update_unsafe::doApplicationQuit("b", [] { throw engine::Exception("quit failed"); });
  ky_update_unsafe::doApplicationQuit("c", marker("c"));
  step();
  player().quit();
  EXPECT_EQ(trace, Trace{"a@1"});
  EXPECT_TRUE(log().contains("quit failed"));
}

}  // namespace
