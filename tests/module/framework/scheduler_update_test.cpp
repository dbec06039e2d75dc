// Update and late callbacks: when a registration, replacement or removal takes effect, the
// order of a pass, failures with and without error_remove, and a time scale of 0.
#include <gtest/gtest.h>

#include "engine/core/exception.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::Key;
using kyFramework::ky_update;
using scheduler_testing::caseName;
using scheduler_testing::SchedulerTest;
using scheduler_testing::Trace;

// The update and the late table, driven through the same two operations.
struct Table {
  const char* name;
  void (*set)(const Key&, std::function<void(float)>, bool);
  void (*remove)(const Key&);
  const char* passTag;
};

const Table kTables[] = {
    {"update", &ky_update::doUpdate, &ky_update::RemoveUpdate, ".logic_update"},
    {"late", &ky_update::doLateUpdate, &ky_update::RemoveLateUpdate, ".logic_lateupdate"},
};

struct ChangeCase {
  const char* name;
  bool withOld;  // "old" is registered and running before the change
  void (*change)(const Table& table, std::function<void(float)> replacement);
  Trace expected;  // what ran in the two frames after the change
};

const ChangeCase kChangeCases[] = {
    {"replacement keeps the old callback until the merge",
     true,
     [](const Table& t, std::function<void(float)> next) { t.set("k", next, true); },
     {"old@3", "new@4"}},
    {"removal then replacement leaves the replacement",
     true,
     [](const Table& t, std::function<void(float)> next) {
       t.remove("k");
       t.set("k", next, true);
     },
     {"new@4"}},
    {"replacement then removal leaves nothing",
     true,
     [](const Table& t, std::function<void(float)> next) {
       t.set("k", next, true);
       t.remove("k");
     },
     {}},
    {"registration then removal before any merge leaves nothing",
     false,
     [](const Table& t, std::function<void(float)> next) {
       t.set("k", next, true);
       t.remove("k");
     },
     {}},
    {"a new key runs from the second frame",
     false,
     [](const Table& t, std::function<void(float)> next) { t.set("k", next, true); },
     {"new@4"}},
};

class ReplaceAndRemove : public SchedulerTest, public ::testing::WithParamInterface<std::tuple<Table, ChangeCase>> {};

TEST_P(ReplaceAndRemove, TakeEffectAtTheMergeAfterThePass) {
  const auto& [table, change] = GetParam();
  if (change.withOld) table.set("k", updateMarker("old"), true);
  steps(2);
  trace.clear();
  change.change(table, updateMarker("new"));  // between frames 2 and 3
  steps(2);
  EXPECT_EQ(trace, change.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAndRemove,
                         ::testing::Combine(::testing::ValuesIn(kTables), ::testing::ValuesIn(kChangeCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  caseName(std::get<1>(info.param).name);
                         });

class FailingCallback : public SchedulerTest, public ::testing::WithParamInterface<std::tuple<Table, bool>> {};

TEST_P(FailingCallback, IsReportedEveryTimeAndRemovedOnlyWithErrorRemove) {
  const auto& [table, errorRemove] = GetParam();
  int runs = 0;
  table.set(
      "poll",
      [&](float) {
        ++runs;
        throw engine::Exception("not ready", "at Poll()");
      },
      errorRemove);
  table.set("next", updateMarker("next"), true);
  steps(4);  // runs in frames 2, 3 and 4
  const int expectedRuns = errorRemove ? 1 : 3;
  EXPECT_EQ(runs, expectedRuns);
  ASSERT_EQ(int(report.reports.size()), expectedRuns);
  EXPECT_EQ(report.reports[0],
            (scheduler_testing::Reported{std::string("poll") + table.passTag, "not ready", "at Poll()"}));
  EXPECT_EQ(trace, (Trace{"next@2", "next@3", "next@4"}));  // the pass goes on
}

INSTANTIATE_TEST_SUITE_P(Tables, FailingCallback, ::testing::Combine(::testing::ValuesIn(kTables), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_ErrorRemove" : "_Kept");
                         });

// The error removal acts on the key: it also drops a replacement registered for that key
// earlier in the same frame.
TEST_F(SchedulerTest, AnErrorRemovalAlsoDropsASameFrameReplacement) {
  bool fail = false;
  ky_update::doUpdate("k", [&](float) {
    if (fail) throw engine::Exception("broken");
  });
  step();
  fail = true;
  ky_update::doUpdate("k", updateMarker("replacement"));
  steps(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(report.tags(), Trace{"k.logic_update"});
}

TEST_F(SchedulerTest, APassRunsItsEntriesInSlotOrder) {
  for (const char* key : {"a", "b", "c"}) ky_update::doUpdate(key, updateMarker(key));
  step();
  ky_update::RemoveUpdate("b");
  step();
  ky_update::doUpdate("d", updateMarker("d"));  // takes b's freed slot
  step();
  trace.clear();
  step();
  EXPECT_EQ(trace, (Trace{"a@4", "d@4", "c@4"}));
}

TEST_F(SchedulerTest, LateCallbacksRunRightAfterTheUpdatePassInTheSameStep) {
  ky_update::doLateUpdate("late", updateMarker("late"));
  ky_update::doUpdate("update", updateMarker("update"));
  probe->onUpdate = [&] { mark("probe"); };
  step();
  trace.clear();
  step();
  EXPECT_EQ(trace, (Trace{"update@2", "late@2", "probe@2"}));
}

TEST_F(SchedulerTest, ARemovalDuringThePassSkipsAnEntryNotYetRun) {
  ky_update::doUpdate("first", [&](float) { ky_update::RemoveUpdate("second"); });
  ky_update::doUpdate("second", updateMarker("second"));
  steps(3);
  EXPECT_TRUE(trace.empty());
}

TEST_F(SchedulerTest, CallbacksReceiveTheScaledFrameTime) {
  std::vector<float> seen;
  ky_update::doUpdate("dt", [&](float dt) { seen.push_back(dt); });
  ky_update::TimeScale = 0.5f;
  step(0.5f);
  step(0.5f);
  EXPECT_EQ(seen, std::vector<float>{0.25f});
  EXPECT_EQ(ky_update::TotalTime, 0.5f);
}

// With a time scale of 0 every pass still runs: update and late callbacks get 0, intervals
// do not tick, positive delays wait, delays of 0 run, tweeners hold their value.
TEST_F(SchedulerTest, ATimeScaleOfZeroStopsTheClockButNotThePasses) {
  std::vector<float> updates, lates, tweenValues;
  std::vector<int> ticks;
  ky_update::doUpdate("u", [&](float dt) { updates.push_back(dt); });
  ky_update::doLateUpdate("l", [&](float dt) { lates.push_back(dt); });
  ky_update::doInterval(
      "i", [&](int n) { ticks.push_back(n); }, 1.0f);
  ky_update::Tweener(
      "t", [&](float v) { tweenValues.push_back(v); }, 2.0f);
  steps(2, 0.5f);  // TotalTime 1.0: the interval has ticked, the tweener stands at 0.25
  updates.clear();
  lates.clear();
  tweenValues.clear();
  ticks.clear();

  ky_update::TimeScale = 0.0f;
  ky_update::doLater("positive", marker("positive"), 0.1f);
  ky_update::doLater("zero", marker("zero"), 0.0f);
  steps(3, 0.5f);
  EXPECT_EQ(updates, (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(lates, (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(tweenValues, (std::vector<float>{0.25f, 0.25f, 0.25f}));
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(trace, Trace{"zero@4"});
  EXPECT_EQ(ky_update::TotalTime, 1.0f);
}

}  // namespace
