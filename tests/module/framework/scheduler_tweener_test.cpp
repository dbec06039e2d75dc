// Tweeners under keys: when a new tweener is first advanced, removal of a key's tweeners,
// the pool, and a finish action that throws.
#include <gtest/gtest.h>

#include "engine/core/exception.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::Key;
using kyFramework::ky_tweener;
using kyFramework::ky_update;
using scheduler_testing::SchedulerTest;
using scheduler_testing::Trace;

struct WalkCase {
  const char* name;
  const char* secondKey;
  int firstAdvancedFrame;  // of the tweener started in frame 3
};

class StartedDuringThePass : public SchedulerTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(StartedDuringThePass, IsAdvancedInThatPassOnlyUnderTheKeyBeingWalked) {
  std::vector<std::pair<int, float>> second;  // (frame, value)
  bool started = false;
  ky_update::Tweener(
      "walked",
      [&](float) {
        if (frame() != 3 || started) return;
        started = true;
        ky_update::Tweener(
            GetParam().secondKey, [&](float value) { second.emplace_back(frame(), value); }, 1.0f);
      },
      100.0f);
  steps(4, 0.25f);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front().first, GetParam().firstAdvancedFrame);
  EXPECT_EQ(second.front().second, 0.25f);  // by the full frame time
}

INSTANTIATE_TEST_SUITE_P(Keys, StartedDuringThePass,
                         ::testing::Values(WalkCase{"SameKey", "walked", 3}, WalkCase{"OtherKey", "other", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClearCase {
  const char* name;
  bool mergedFirst;  // one tweener merged before the others were started
};

class ClearTweenerOfThisFrame : public SchedulerTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTweenerOfThisFrame, RemovesEveryTweenerOfTheKey) {
  std::vector<std::shared_ptr<ky_tweener>> tweeners;
  int advances = 0;
  auto count = [&](float) { ++advances; };
  if (GetParam().mergedFirst) {
    tweeners.push_back(ky_update::Tweener("k", count, 10.0f));
    step();
    advances = 0;
  }
  for (int i = 0; i < 3; ++i) tweeners.push_back(ky_update::Tweener("k", count, 10.0f));
  ky_update::ClearTweener("k");
  steps(3);
  EXPECT_EQ(advances, 0);
  for (auto& t : tweeners) {
    EXPECT_TRUE(t->isRemove);
    EXPECT_FALSE(t->event_update);
    EXPECT_FALSE(t->event_finish);
  }
  // Tweeners removed from a merged list are pooled; those removed before their first merge
  // are not.
  EXPECT_EQ(scheduler->tweener_pool.size(), GetParam().mergedFirst ? 4u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Lists, ClearTweenerOfThisFrame,
                         ::testing::Values(ClearCase{"AllPending", false}, ClearCase{"AppendedToAMergedList", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, AFinishedTweenerIsReusedWithItsIdentifier) {
  Trace events;
  auto first = ky_update::Tweener(
      "a", [&](float v) { events.push_back("a " + std::to_string(v)); }, 0.5f, 0.0f,
      [&] { events.push_back("a done"); });
  const int id = first->tween_id;
  steps(2, 0.5f);  // merged, then advanced to its end
  EXPECT_EQ(events, (Trace{"a 1.000000", "a done"}));
  EXPECT_TRUE(first->isFinish);
  ASSERT_EQ(scheduler->tweener_pool.size(), 1u);  // pooled at the merge of that frame

  auto again = ky_update::Tweener(
      "b", [&](float v) { events.push_back("b " + std::to_string(v)); }, 2.0f, 0.5f);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->tween_id, id);
  EXPECT_FALSE(again->isFinish);
  EXPECT_FALSE(again->isRemove);
  EXPECT_EQ(again->TweenValue(), 0.0f);
  events.clear();
  steps(3, 0.5f);  // merged, then the delay, then a quarter
  EXPECT_EQ(events, (Trace{"b 0.000000", "b 0.250000"}));
}

TEST_F(SchedulerTest, APooledTweenerKeepsNothingOfItsTweenAlive) {
  auto owned = std::make_shared<int>(1);
  std::weak_ptr<int> watch = owned;
  ky_update::Tweener(
      "k", [owned](float) {}, 0.5f, 0.0f, [owned] {});
  owned.reset();
  steps(2, 0.5f);  // merged, then finished and pooled
  ASSERT_EQ(scheduler->tweener_pool.size(), 1u);
  EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerTest, ThePoolHandsTweenersOutInTheOrderTheyWereRemoved) {
  auto a = ky_update::Tweener(
      "k", [](float) {}, 10.0f);
  auto b = ky_update::Tweener(
      "k", [](float) {}, 10.0f);
  step();
  ky_update::RemoveTweener("k", b);
  ky_update::RemoveTweener("k", a);
  ky_update::RemoveTweener("k", a);  // a second removal changes nothing
  step();
  ASSERT_EQ(scheduler->tweener_pool.size(), 2u);
  EXPECT_EQ(ky_update::Tweener(
                "x", [](float) {}, 1.0f),
            b);
  EXPECT_EQ(ky_update::Tweener(
                "x", [](float) {}, 1.0f),
            a);
  EXPECT_NE(ky_update::Tweener(
                "x", [](float) {}, 1.0f),
            a);
  EXPECT_EQ(scheduler->event_tweeners.Count(), 0);  // k's emptied list left the table
}

TEST_F(SchedulerTest, RemovingATweenerFromItsOwnUpdateEventIsSafe) {
  int advances = 0;
  std::shared_ptr<ky_tweener> self;
  self = ky_update::Tweener(
      "k",
      [&](float) {
        ++advances;
        ky_update::RemoveTweener("k", self);
      },
      10.0f);
  steps(4);
  EXPECT_EQ(advances, 1);
  EXPECT_FALSE(self->event_update);
}

// A finish action that throws is not caught: the frame step ends there, and what it skipped
// runs from the next frame on.
TEST_F(SchedulerTest, AThrowingFinishActionEndsTheFrameStep) {
  ky_update::doUpdate("u", updateMarker("update"));
  ky_update::Tweener(
      "a", [](float) {}, 0.5f, 0.0f, [] { throw engine::InvalidOperationException("finish failed"); });
  ky_update::Tweener(
      "b", [&](float) { mark("b"); }, 10.0f);
  step(0.5f);  // everything merged
  trace.clear();
  step(0.5f);  // a finishes and throws
  ky_update::doLater("later", marker("later"), 0.0f);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log().contains("finish failed"));
  steps(2, 0.5f);
  EXPECT_EQ(trace, (Trace{"b@3", "update@3", "b@4", "update@4", "later@4"}));
}

TEST_F(SchedulerTest, WithoutAnInstanceTweenerGivesNull) {
  engine::Object::DestroyImmediate(scheduler->gameObject());
  EXPECT_EQ(ky_update::Tweener(
                "k", [](float) {}, 1.0f),
            nullptr);
}

}  // namespace
