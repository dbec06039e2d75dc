// The scheduler's life: one live instance, CleanUp (also from inside a pass), quit actions,
// TryRun, and the refusal of null keys.
#include <gtest/gtest.h>

#include "engine/core/exception.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::Key;
using kyFramework::ky_update;
using scheduler_testing::caseName;
using scheduler_testing::Reported;
using scheduler_testing::SchedulerTest;
using scheduler_testing::Trace;
using scheduler_testing::UnsafeSchedulerTest;

// The line is written during the first step, in frame 1.
TEST_F(SchedulerTest, StartWritesTheInitLine) {
  step();
  EXPECT_EQ(report.infos, (std::vector<Reported>{{"ky_update.Start", "kyUpdate Init", ""}}));
}

TEST_F(SchedulerTest, ANewerInstanceDestroysTheOlderOnesObjectAndStartsEmpty) {
  ky_update::doUpdate("old", updateMarker("old"));
  engine::GameObject* oldObject = scheduler->gameObject();
  auto* newer = engine::GameObject::Create("second")->AddComponent<ky_update>();
  EXPECT_EQ(ky_update::ins.tryGet(), newer);
  ky_update::doUpdate("new", updateMarker("new"));
  // The reference is taken before stepping, so that `alive` can be asked after the object is gone
  // without touching the raw pointer.
  engine::Ref<engine::GameObject> old(oldObject);
  steps(3);
  EXPECT_FALSE(old.alive());
  EXPECT_EQ(newer->gameObject()->scene(), engine::kKeptScene);
  EXPECT_EQ(trace, (Trace{"new@2", "new@3"}));
}

// A newer instance made before the frame step: the older one's object goes at the end of
// that frame, so the older still runs its step in it (the clock advances twice); from then
// on only the newer runs.
template <class Scheduler, class Fixture>
void olderInstanceRunsItsLastStep(Fixture& test) {
  Scheduler::doUpdate("old", test.updateMarker("old"));
  Scheduler::doLater(Key(), test.marker("old later"), 0.0f);
  test.step(0.1f);  // merged: both run from the next frame on
  const float before = Scheduler::TotalTime;
  engine::GameObject::Create("second")->template AddComponent<Scheduler>();
  Scheduler::doUpdate("new", test.updateMarker("new"));
  test.step(0.1f);
  EXPECT_FLOAT_EQ(Scheduler::TotalTime - before, 0.2f);
  EXPECT_EQ(test.trace, (Trace{"old@2", "old later@2"}));
  test.steps(2, 0.1f);
  EXPECT_FLOAT_EQ(Scheduler::TotalTime - before, 0.4f);
  EXPECT_EQ(test.trace, (Trace{"old@2", "old later@2", "new@3", "new@4"}));
}

TEST_F(SchedulerTest, AnOlderInstanceReplacedBeforeTheFrameStepStillRunsThatStep) {
  olderInstanceRunsItsLastStep<ky_update>(*this);
}

TEST_F(UnsafeSchedulerTest, AnOlderInstanceReplacedBeforeTheFrameStepStillRunsThatStep) {
  olderInstanceRunsItsLastStep<kyFramework::ky_update_unsafe>(*this);
}

// Even the call that `doInterval` makes at registration is left out. The instance created
// afterwards must not inherit any of this work, so nothing is held back for a later scheduler.
TEST_F(SchedulerTest, WithoutALiveInstanceEveryOperationDoesNothing) {
  engine::Object::DestroyImmediate(scheduler->gameObject());
  ASSERT_FALSE(ky_update::ins.alive());
  int calls = 0;
  ky_update::doUpdate("k", [&](float) { ++calls; });
  ky_update::doLateUpdate("k", [&](float) { ++calls; });
  ky_update::doInterval(
      "k", [&](int) { ++calls; }, 0.0f);
  ky_update::doLater(
      "k", [&] { ++calls; }, 0.0f);
  ky_update::doApplicationQuit("k", [&] { ++calls; });
  ky_update::RemoveUpdate(Key());  // not even the null key fails
  ky_update::ClearTweener(Key());
  auto* revived = engine::GameObject::Create("revived")->AddComponent<ky_update>();
  steps(3);
  player().quit();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(revived->event_update.Count(), 0);
}

// What CleanUp leaves behind: nothing of the ended game's work; the clock goes on.
TEST_F(SchedulerTest, CleanUpEmptiesEveryTableAndKeepsTheClock) {
  int calls = 0;
  auto count = [&] { ++calls; };
  auto tweener = ky_update::Tweener(
      "t", [&](float) { ++calls; }, 1.0f);
  // With a duration of 0 this one is finished and pooled by the end of frame 2, which gives
  // CleanUp a filled pool to empty.
  ky_update::Tweener(
      "pooled", [](float) {}, 0.0f);
  ky_update::doUpdate("u", [&](float) { ++calls; });
  ky_update::doLateUpdate("l", [&](float) { ++calls; });
  ky_update::doInterval(
      "i", [&](int) { ++calls; }, 0.25f);
  ky_update::doLater("merged", count, 0.5f);
  ky_update::doApplicationQuit("q", count);
  steps(2, 0.25f);
  // Registered after the last step, so it has not been merged yet when CleanUp runs.
  ky_update::doLater("pending", count, 0.5f);
  ASSERT_EQ(scheduler->tweener_pool.size(), 1u);
  // Forgets the calls made so far, such as the interval's call at registration, so that only calls
  // after CleanUp count.
  calls = 0;

  ky_update::TimeScale = 2.0f;
  scheduler->CleanUp();
  steps(4, 0.25f);
  player().quit();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(scheduler->tweener_pool.empty());
  EXPECT_EQ(ky_update::TimeScale, 2.0f);
  EXPECT_EQ(ky_update::TotalTime, 2.5f);  // 0.5, then 4 frames of 0.5

  // Six frames have passed; the new callback is merged in frame 7 and runs in frame 8, like one in
  // a fresh scheduler.
  ky_update::doUpdate("next game", updateMarker("next"));
  steps(2);
  EXPECT_EQ(trace, Trace{"next@8"});
}

// CleanUp from a callback ends the frame step at once. The callback's later registrations
// belong to the next game: its own failure does not remove them.
struct CleanUpCase {
  const char* pass;
  // Wraps `body` in a callback of the pass under test and registers it.
  void (*registerCallback)(std::function<void()> body);
  Trace expected;
};

// The expected traces differ only by "interval@2". The first four callbacks run before "later
// interval" would tick in frame 2, so ending the step there suppresses it; the delayed call comes
// after that tick.
const CleanUpCase kCleanUpCases[] = {
    {"tweener update event",
     [](std::function<void()> body) {
       ky_update::Tweener(
           "t", [body](float) { body(); }, 100.0f);
     },
     {"next@4", "next@5"}},
    {"update callback",
     [](std::function<void()> body) { ky_update::doUpdate("u", [body](float) { body(); }); },
     {"next@4", "next@5"}},
    {"late callback",
     [](std::function<void()> body) { ky_update::doLateUpdate("l", [body](float) { body(); }); },
     {"next@4", "next@5"}},
    {"interval callback",
     [](std::function<void()> body) {
       ky_update::doInterval(
           "i",
           [body](int n) {
             // The call with 0 happens inside `doInterval`, outside a pass, and would clean up too
             // early.
             if (n > 0) body();
           },
           0.0f);
     },
     {"next@4", "next@5"}},
    {"delayed call",
     [](std::function<void()> body) { ky_update::doLater("d", body, 0.0f); },
     {"interval@2", "next@4", "next@5"}},  // the interval pass comes before the delayed pass
};

class CleanUpInsideAPass : public SchedulerTest, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(CleanUpInsideAPass, EndsTheFrameStepSafely) {
  int cleanUps = 0;
  GetParam().registerCallback([&] {
    // A callback that survived CleanUp would come here again and raise the count above 1, without
    // cleaning up or throwing a second time.
    if (cleanUps++ > 0) return;
    ky_update::ins->CleanUp();
    ky_update::doUpdate("next game", updateMarker("next"));
    // Thrown when the tables have been emptied and already hold a new entry, so the handling of
    // this failure must leave that entry alone.
    throw engine::Exception("after the clean-up");
  });
  // Work registered after the callback: it would run later in the same step.
  ky_update::doInterval(
      "later interval",
      [&](int n) {
        // Leaves out the call at registration, which would add "interval@0" to every trace.
        if (n > 0) mark("interval");
      },
      0.0f);
  // Stands behind every tested callback in the frame, so it appears in none of the expected
  // traces.
  ky_update::doLater("later call", marker("later call"), 0.0f);
  steps(5);
  EXPECT_EQ(cleanUps, 1);
  // The next game's callback was registered in frame 2 after that step ended: it is merged
  // in frame 3 and runs from frame 4.
  EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Passes, CleanUpInsideAPass, ::testing::ValuesIn(kCleanUpCases),
                         [](const auto& info) { return caseName(info.param.pass); });

// "v" would run next in the same pass. Its absence shows that the walk stops once the scheduler is
// destroyed, instead of going on through that object's tables.
TEST_F(SchedulerTest, DestroyingTheSchedulerFromItsOwnCallbackIsSafe) {
  ky_update::doUpdate("u", [&](float) {
    mark("u");
    engine::Object::DestroyImmediate(scheduler->gameObject());
  });
  ky_update::doUpdate("v", updateMarker("v"));
  steps(3);
  EXPECT_EQ(trace, Trace{"u@2"});
  EXPECT_FALSE(ky_update::ins.alive());
}

// A nested step that did run would walk the update callbacks again and enter this one without end.
// The single "outer@2" shows that the inner call returns at once.
TEST_F(SchedulerTest, AFrameStepCalledFromInsideOneDoesNothing) {
  ky_update::doUpdate("reentrant", [&](float) {
    mark("outer");
    ky_update::ins->Update();
  });
  steps(2);
  EXPECT_EQ(trace, Trace{"outer@2"});
}

// Registering "a" again replaces the action but keeps its place, so a2 runs first. The exception
// of b and the empty action c do not keep d from running, and neither leaves a line in the report.
TEST_F(SchedulerTest, QuitActionsRunInOrderAndAFailureIsSwallowed) {
  ky_update::doApplicationQuit("a", marker("a"));
  ky_update::doApplicationQuit("b", [] { throw engine::Exception("quit failed"); });
  ky_update::doApplicationQuit("c", nullptr);
  ky_update::doApplicationQuit("d", [&] {
    mark("d");
    ky_update::doApplicationQuit("e", marker("e"));  // not in the run's copy
  });
  ky_update::doApplicationQuit("a", marker("a2"));  // replaced in its slot
  step();
  player().quit();
  EXPECT_EQ(trace, (Trace{"a2@1", "d@1"}));
  EXPECT_TRUE(report.reports.empty());
  EXPECT_FALSE(log().contains("quit failed"));
}

// The empty action is passed over without a message, so both lines come from the throwing one.
TEST_F(SchedulerTest, TryRunWritesTheMessageThenTheStack) {
  engine::Object::DestroyImmediate(scheduler->gameObject());  // needs no instance
  bool ran = false;
  ky_update::TryRun([&] { ran = true; });
  ky_update::TryRun(nullptr);
  ky_update::TryRun([] { throw engine::Exception("try failed", "at Work()"); });
  EXPECT_TRUE(ran);
  EXPECT_EQ(report.debugErrors, (Trace{"try failed", "at Work()"}));
}

// Every keyed operation refuses the null key with an argument error and changes nothing.
struct NullKeyCase {
  const char* operation;
  void (*call)();
};

const NullKeyCase kNullKeyCases[] = {
    {"doUpdate", [] { ky_update::doUpdate(Key(), [](float) {}); }},
    {"doLateUpdate", [] { ky_update::doLateUpdate(Key(), [](float) {}); }},
    {"doInterval",
     [] {
       ky_update::doInterval(
           Key(), [](int) { FAIL() << "called"; }, 1.0f);
     }},
    {"RemoveUpdate", [] { ky_update::RemoveUpdate(Key()); }},
    {"RemoveLateUpdate", [] { ky_update::RemoveLateUpdate(Key()); }},
    {"RemoveInterval", [] { ky_update::RemoveInterval(Key()); }},
    {"Tweener",
     [] {
       ky_update::Tweener(
           Key(), [](float) {}, 1.0f);
     }},
    {"RemoveTweener", [] { ky_update::RemoveTweener(Key(), std::make_shared<kyFramework::ky_tweener>()); }},
    {"ClearTweener", [] { ky_update::ClearTweener(Key()); }},
    {"doApplicationQuit", [] { ky_update::doApplicationQuit(Key(), [] {}); }},
};

class NullKey : public SchedulerTest, public ::testing::WithParamInterface<NullKeyCase> {};

// The pooled tweener is there to show the order of work: a refused `Tweener` must not take it from
// the pool, and a refused `RemoveTweener` must not add another. The empty tables show that the key
// is checked before anything is stored.
TEST_P(NullKey, IsRefusedWithAnArgumentError) {
  ky_update::Tweener(
      "k", [](float) {}, 0.0f);
  steps(2);  // merged, then finished and pooled
  ASSERT_EQ(scheduler->tweener_pool.size(), 1u);
  EXPECT_THROW(GetParam().call(), engine::ArgumentNullException);
  EXPECT_EQ(scheduler->tweener_pool.size(), 1u);
  EXPECT_TRUE(scheduler->event_update.dict_add.empty());
  EXPECT_TRUE(scheduler->event_lateUpdate.dict_add.empty());
  EXPECT_TRUE(scheduler->event_interval.dict_add.empty());
  EXPECT_TRUE(scheduler->event_tweeners.dict_add.empty());
  EXPECT_TRUE(scheduler->event_application_quit.empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, NullKey, ::testing::ValuesIn(kNullKeyCases),
                         [](const auto& info) { return std::string(info.param.operation); });

// Null is a usable key for registration but not for cancelling: the call survives
// `ClearLater(Key())` and runs in frame 2.
TEST_F(SchedulerTest, DelayedCallsAcceptTheNullKey) {
  ky_update::doLater(Key(), marker("null key"), 0.0f);
  ky_update::ClearLater(Key());  // does nothing
  steps(2);
  EXPECT_EQ(trace, Trace{"null key@2"});
}

}  // namespace
