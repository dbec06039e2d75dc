/*
 * Runs two delay components on simulated frames: one plays a list of actions with a pause between
 * them, the other runs a single action after a delay. Actions made by mark() append their label
 * and the current frame to the fixture's shared list, so one comparison checks order, timing and
 * that nothing else ran. Time moves on only through step and steps, so whatever is recorded before
 * the first of them ran inside the call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "module/framework/wait_for_time_loop_manage.h"
#include "module/framework/wait_for_time_manage.h"
#include "tests/support/engine_fixture.h"

namespace {

using Manager::WaitForTimeLoopManage;
using Manager::WaitForTimeManage;

class DelayHelpersTest : public testing_support::EngineTest {
 protected:
  // Records which action ran in which frame.
  WaitForTimeLoopManage::Action mark(const std::string& name) {
    // The frame number is read when the action runs, not when it is made. The action holds the
    // fixture by pointer, so it must not outlive the test.
    return [this, name] { runs.push_back(name + "@" + std::to_string(player().frameCount())); };
  }
  std::vector<std::string> runs;
};

TEST_F(DelayHelpersTest, PlayRunsEachActionAPauseApartThenTheFinish) {
  auto* loop = engine::GameObject::Create("loop")->AddComponent<WaitForTimeLoopManage>();
  auto actions = std::make_shared<WaitForTimeLoopManage::ActionList>(
      WaitForTimeLoopManage::ActionList{mark("a"), mark("b"), mark("c")});
  loop->Play(1.0f, actions, mark("f"));
  EXPECT_EQ(runs, std::vector<std::string>{"a@0"});  // inside the call
  // With a pause and a frame both of 1 second, one action runs per frame. The finish waits a pause
  // of its own after c, so it comes in frame 3 and not together with c.
  steps(3, 1.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"a@0", "b@1", "c@2", "f@3"}));
}

// No step is made here: with nothing to run there is no pause either, and a null list is treated
// like an empty one.
TEST_F(DelayHelpersTest, AnEmptyOrAbsentListFinishesInsideTheCall) {
  auto* loop = engine::GameObject::Create("loop")->AddComponent<WaitForTimeLoopManage>();
  loop->Play(1.0f, std::make_shared<WaitForTimeLoopManage::ActionList>(), mark("empty"));
  loop->Play(1.0f, nullptr, mark("none"));
  EXPECT_EQ(runs, (std::vector<std::string>{"empty@0", "none@0"}));
}

TEST_F(DelayHelpersTest, ActionsAppendedWhileRunningAreRunToo) {
  auto* loop = engine::GameObject::Create("loop")->AddComponent<WaitForTimeLoopManage>();
  auto actions = std::make_shared<WaitForTimeLoopManage::ActionList>();
  // A raw pointer: the list holding a shared pointer to itself would never be freed.
  auto* list = actions.get();
  // The list is looked at again after each pause, not measured once at the start. The appended
  // action therefore runs in frame 1 and pushes the finish from frame 1 to frame 2.
  actions->push_back([&, list] {
    mark("a")();
    list->push_back(mark("late"));
  });
  loop->Play(0.5f, actions, mark("f"));
  steps(2, 0.5f);
  EXPECT_EQ(runs, (std::vector<std::string>{"a@0", "late@1", "f@2"}));
}

TEST_F(DelayHelpersTest, StopAndDestructionCancelWhatIsPending) {
  auto* stopped = engine::GameObject::Create("stopped")->AddComponent<WaitForTimeLoopManage>();
  auto* destroyed = engine::GameObject::Create("destroyed")->AddComponent<WaitForTimeLoopManage>();
  // The prefix tells the two components' entries apart in the shared record.
  auto list = [&](const std::string& prefix) {
    return std::make_shared<WaitForTimeLoopManage::ActionList>(
        WaitForTimeLoopManage::ActionList{mark(prefix + "a"), mark(prefix + "b"), mark(prefix + "c")});
  };
  stopped->Play(1.0f, list("s"), mark("sf"));
  destroyed->Play(1.0f, list("d"), mark("df"));
  step(1.0f);  // b of each has run
  stopped->Stop();
  engine::Object::DestroyImmediate(destroyed->gameObject());
  // c and the finish would need only two more frames; four leave room for a late run to show up.
  steps(4, 1.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"sa@0", "da@0", "sb@1", "db@1"}));
}

// The exception does not reach the caller of steps. It ends the routine in frame 1, so neither c
// nor the finishing action runs, and the message goes to the log.
TEST_F(DelayHelpersTest, AThrowingActionEndsItsRoutineAndIsLogged) {
  auto* loop = engine::GameObject::Create("loop")->AddComponent<WaitForTimeLoopManage>();
  auto actions = std::make_shared<WaitForTimeLoopManage::ActionList>(
      WaitForTimeLoopManage::ActionList{mark("a"), [] { throw std::runtime_error("boom"); }, mark("c")});
  loop->Play(1.0f, actions, mark("f"));
  steps(4, 1.0f);
  EXPECT_EQ(runs, std::vector<std::string>{"a@0"});
  EXPECT_TRUE(log().contains("boom"));

  // A missing finishing action is the same kind of failure, when its turn comes.
  loop->Play(1.0f, nullptr, nullptr);
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), 2u);
}

// A delay of 0 still waits for the next frame, so a caller can finish its own work before the
// action runs. The empty check has to come before the first step to show this.
TEST_F(DelayHelpersTest, SetWaitForTimeRunsOnceAfterTheDelayAndNeverInsideTheCall) {
  auto* wait = engine::GameObject::Create("entry")->AddComponent<WaitForTimeManage>();
  wait->SetWaitForTime(0.0f, mark("zero"));
  wait->SetWaitForTime(2.0f, mark("two"));
  EXPECT_TRUE(runs.empty());
  steps(4, 1.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"zero@1", "two@2"}));
}

// Unlike Stop on the loop component, StopWait does not cancel a wait that has already begun.
TEST_F(DelayHelpersTest, StopWaitLetsRunningWaitsFinish) {
  auto* wait = engine::GameObject::Create("entry")->AddComponent<WaitForTimeManage>();
  wait->SetWaitForTime(1.0f, mark("a"));
  wait->StopWait();
  step(1.0f);
  EXPECT_EQ(runs, std::vector<std::string>{"a@1"});
}

TEST_F(DelayHelpersTest, InstanceIsTheLastCreatedAndReadsAbsentOnceDestroyed) {
  auto* first = engine::GameObject::Create("first")->AddComponent<WaitForTimeManage>();
  auto* second = engine::GameObject::Create("second")->AddComponent<WaitForTimeManage>();
  EXPECT_EQ(WaitForTimeManage::Instance.tryGet(), second);
  // The first component is still alive, yet Instance does not fall back to it: it reads as absent,
  // and using it throws.
  engine::Object::DestroyImmediate(second->gameObject());
  EXPECT_FALSE(WaitForTimeManage::Instance.alive());
  EXPECT_THROW(WaitForTimeManage::Instance->StopWait(), engine::MissingReferenceException);
  (void)first;
}

}  // namespace
