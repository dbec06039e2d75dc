// The UI animation runner: buffers by key identity, the pool, the pass's exactly-once walk
// while callbacks start, remove and clear tweeners, failures in finish callbacks, the 30
// second recycle, and the test-build reports.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/framework/ky_update.h"
#include "module/ui/tween/ky_ui_animation.h"
#include "tests/module/ui/tween/tween_fixture.h"

namespace kyFramework {
class UiAnimationInspector {
 public:
  static std::size_t buffers() { return ky_uiAnimation::Instance()->event_tweeners.size(); }
  static std::size_t pooled() { return ky_uiAnimation::Instance()->tweener_pool.size(); }
};
}  // namespace kyFramework

namespace {

using kyFramework::Key;
using kyFramework::ky_tweener;
using kyFramework::ky_tweenType;
using kyFramework::ky_uiAnimation;
using kyFramework::ky_update;
using kyFramework::UiAnimationInspector;
using tween_testing::TweenTest;

class UiAnimation : public TweenTest {
 protected:
  // Appends "name:value" on every step.
  std::function<void(float)> tracer(const std::string& name) {
    return [this, name](float v) { trace.push_back(name + ":" + std::to_string(v).substr(0, 4)); };
  }
  std::vector<std::string> trace;
};

TEST_F(UiAnimation, TheSingletonIsMadeOnFirstUseAndAgainAfterItsObjectIsDestroyed) {
  ky_uiAnimation* first = ky_uiAnimation::Instance();
  EXPECT_EQ(first->gameObject()->name(), "uiAnimation");
  EXPECT_EQ(ky_uiAnimation::Instance(), first);
  engine::Object::DestroyImmediate(first->gameObject());
  ky_uiAnimation* second = ky_uiAnimation::Instance();
  EXPECT_TRUE(engine::Ref<ky_uiAnimation>(second).alive());
  EXPECT_EQ(second->gameObject()->name(), "uiAnimation");
}

TEST_F(UiAnimation, TweenersAdvanceFromTheNextFrameAndFinishOnceAtTheirEnd) {
  int finished = 0;
  const Key key("k");
  ky_uiAnimation::Tweener(key, tracer("a"), 0.5f, 0.0f, [&] { ++finished; });
  steps(3, 0.25f);  // the component starts in the first frame and steps from then on
  EXPECT_EQ(trace, (std::vector<std::string>{"a:0.50", "a:1.00"}));
  EXPECT_EQ(finished, 1);
}

TEST_F(UiAnimation, KeysMatchByIdentityAndClearTweenerEndsAllOfAKeyWithoutFinish) {
  const Key shared("moves");
  const Key equalText(std::string("mo") + "ves");
  int finished = 0;
  ky_uiAnimation::Tweener(shared, tracer("a"), 1.0f, 0.0f, [&] { ++finished; });
  ky_uiAnimation::Tweener(shared, tracer("b"), 1.0f, 0.0f, [&] { ++finished; });
  step(0.25f);
  ky_uiAnimation::ClearTweener(equalText);  // another string object: nothing
  step(0.25f);
  EXPECT_EQ(trace.size(), 4u);
  ky_uiAnimation::ClearTweener(shared);
  ky_uiAnimation::ClearTweener(shared);  // already released: nothing
  steps(5, 0.25f);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_EQ(finished, 0);
}

TEST_F(UiAnimation, TheWalkAdvancesEveryLiveTweenerOnceWhileCallbacksChangeTheBuffer) {
  const Key key("walk");
  std::shared_ptr<ky_tweener> second;
  std::shared_ptr<ky_tweener> third;
  // The first finishes in the first pass and removes the third; the second still advances.
  ky_uiAnimation::Tweener(key, tracer("first"), 0.25f, 0.0f, [&] { ky_uiAnimation::RemoveTweener(key, third); });
  second = ky_uiAnimation::Tweener(
      key,
      [&](float v) {
        tracer("second")(v);
        if (trace.size() == 2) ky_uiAnimation::Tweener(key, tracer("late"), 1.0f);  // same buffer: this pass
      },
      1.0f);
  third = ky_uiAnimation::Tweener(key, tracer("third"), 1.0f);
  step(0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first:1.00", "second:0.25", "late:0.25"}));
  ky_uiAnimation::RemoveTweener(key, third);  // twice: only its events are cleared again
  EXPECT_TRUE(third->isRemove);
}

TEST_F(UiAnimation, AFinishThatStartsANewKeyAppendsABufferFirstWalkedNextFrame) {
  const Key a("a"), b("b"), fresh("fresh");
  ky_uiAnimation::Tweener(a, tracer("a"), 0.25f, 0.0f, [&] { ky_uiAnimation::Tweener(fresh, tracer("fresh"), 1.0f); });
  ky_uiAnimation::Tweener(
      a, [](float) {}, 9.0f);  // keeps a's buffer live: none is released
  ky_uiAnimation::Tweener(b, tracer("b"), 1.0f);
  step(0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:1.00", "b:0.25"}));
  step(0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:1.00", "b:0.25", "b:0.50", "fresh:0.25"}));
}

TEST_F(UiAnimation, AFailingFinishIsReportedAndTheNextTweenerStillAdvances) {
  const Key key("failing");
  ky_uiAnimation::Tweener(key, tracer("bad"), 0.25f, 0.0f, [] { throw std::runtime_error("finish broke"); });
  ky_uiAnimation::Tweener(key, tracer("good"), 1.0f);
  step(0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"bad:1.00", "good:0.25"}));
  EXPECT_TRUE(log().contains("[failing.LogicTweener]finish broke"));
}

TEST_F(UiAnimation, AFailingFinishThatRestartedItsClockKeepsTheNewRun) {
  const Key key("again");
  // The finish pools the clock, starts a new animation on it (the pool's oldest), then fails.
  ky_uiAnimation::Tweener(key, tracer("old"), 0.25f, 0.0f, [&] {
    ky_uiAnimation::Tweener(key, tracer("new"), 1.0f);
    throw std::runtime_error("after restarting");
  });
  step(0.25f);
  steps(2, 0.25f);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().substr(0, 4), "new:");
  EXPECT_GE(trace.size(), 3u);
}

TEST_F(UiAnimation, PooledTweenersAreReusedOldestFirst) {
  const Key key("pool");
  auto t1 = ky_uiAnimation::Tweener(key, tracer("1"), 0.25f);
  auto t2 = ky_uiAnimation::Tweener(key, tracer("2"), 0.25f);
  step(0.25f);  // both end and are pooled, t1 first
  EXPECT_EQ(ky_uiAnimation::Tweener(key, tracer("3"), 1.0f), t1);
  EXPECT_EQ(ky_uiAnimation::Tweener(Key("other"), tracer("4"), 1.0f), t2);
}

TEST_F(UiAnimation, AReleasedBufferIsTakenByAnyKeyAndDroppedAfterThirtySecondsOfScaledTime) {
  const Key a("a"), b("b");
  ky_uiAnimation::Tweener(a, tracer("a"), 0.1f);
  step(0.1f);                                     // starts
  step(0.1f);                                     // a's buffer is released
  ky_uiAnimation::Tweener(b, tracer("b"), 0.1f);  // takes a's released buffer
  EXPECT_EQ(UiAnimationInspector::buffers(), 1u);
  step(0.1f);  // released again, from here on aging
  ky_update::TimeScale = 2.0f;
  steps(14, 1.0f);  // 28 s of scaled time
  EXPECT_EQ(UiAnimationInspector::buffers(), 1u);
  ky_uiAnimation::Tweener(b, tracer("b2"), 100.0f);  // reused: its age starts again
  ky_uiAnimation::ClearTweener(b);
  steps(14, 1.0f);
  EXPECT_EQ(UiAnimationInspector::buffers(), 1u);
  step(1.0f);  // 30 s reached: dropped at the end of this frame
  EXPECT_EQ(UiAnimationInspector::buffers(), 0u);
  EXPECT_EQ(UiAnimationInspector::pooled(), 1u);  // one clock served all three
  ky_update::TimeScale = 1.0f;
}

TEST_F(UiAnimation, TheTestBuildReportsItsBuffersAtOnceAndEveryThirtySeconds) {
  Manager::GameManager::TEST = true;
  ky_uiAnimation::Tweener(Key("shown"), tracer("s"), 100.0f);
  step(1.0f);  // starts: the message and the first report
  EXPECT_TRUE(log().contains("ky_uiAnimation---测试环境打开间隔打印日志"));
  EXPECT_TRUE(log().contains("ky_uiAnimation---Instance.event_tweeners : 1"));
  EXPECT_TRUE(log().contains("ky_uiAnimation---shown tweeners count:1"));
  log().clear();
  steps(28, 1.0f);
  EXPECT_FALSE(log().contains("Instance.event_tweeners"));
  steps(3, 1.0f);
  EXPECT_TRUE(log().contains("Instance.event_tweeners : 1"));
}

TEST_F(UiAnimation, NullKeysAndMisplacedRemovalsAreReportedAsTheyHappen) {
  auto t = ky_uiAnimation::Tweener(Key("mine"), tracer("m"), 1.0f);
  ky_uiAnimation::RemoveTweener(Key(), t);
  ky_uiAnimation::ClearTweener(Key());
  EXPECT_TRUE(log().contains("ky_uiAnimation---RemoveTweener without key or tweener!"));
  EXPECT_TRUE(log().contains("ky_uiAnimation---ClearTweener without key!"));
  ky_uiAnimation::Tweener(Key("theirs"), tracer("x"), 1.0f);
  ky_uiAnimation::RemoveTweener(Key("theirs"), t);  // a key object of another buffer: not its own
  EXPECT_TRUE(t->isRemove);
  step(0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"x:0.25"}));
}

TEST_F(UiAnimation, ANonPositiveDurationShowsTheCurvesEndInItsOnlyStep) {
  auto t = ky_uiAnimation::Tweener(Key("now"), tracer("now"), 0.0f);
  t->SetCuve([](float v) { return v * 3.0f; });
  int finished = 0;
  auto u = ky_uiAnimation::Tweener(Key("nan"), tracer("nan"), NAN, 0.0f, [&] { ++finished; });
  steps(3, 0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"now:3.00", "nan:1.00"}));
  EXPECT_EQ(finished, 1);
}

}  // namespace
