/*
 * Checks in which frame a coroutine resumes after each kind of yield, and what ends it early.
 * Routines append marks stamped with the frame number to a trace, so an expected list fixes both
 * order and timing. Starting a routine runs it up to its first yield straight away; after that it
 * advances only as the test steps the player.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::Yield;

namespace {

class Host : public Behaviour {};

class Routines : public testing_support::EngineTest {
 public:
  using EngineTest::player;
  // Created while the fixture is constructed, after its EngineTest base, so the host exists before
  // a test body begins.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> trace;

  void mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(player().frameCount())); }

  // The tag is taken by value because the coroutine keeps its own copy across the suspension; a
  // reference to a temporary would dangle by the time ".end" is marked.
  Routine waitThenMark(float seconds, std::string tag) {
    mark(tag + ".begin");
    co_yield engine::WaitForSeconds(seconds);
    mark(tag + ".end");
  }
};

TEST_F(Routines, RunsSynchronouslyToFirstYieldThenOncePerFrame) {
  // The coroutine reaches this through the lambda object, not a copy of it, so body must stay in
  // scope until the last resume.
  auto body = [this]() -> Routine {
    mark("a");
    co_yield nullptr;
    mark("b");
    co_yield nullptr;
    mark("c");
  };
  auto handle = host->StartCoroutine(body());
  EXPECT_EQ(trace, (std::vector<std::string>{"a@0"}));
  steps(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
  EXPECT_FALSE(handle.running());
}

TEST_F(Routines, WaitingZeroSecondsResumesInALaterFrame) {
  struct Starter : Behaviour {
    Routines* test;
    void Update() override {
      if (test->player().frameCount() == 1) StartCoroutine(test->waitThenMark(0.0f, "z"));
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Starter>();
  // Has to be set before the first step, since Update dereferences it.
  s->test = this;
  steps(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"z.begin@1", "z.end@2"}));
}

TEST_F(Routines, WaitSecondsUsesScaledGameTime) {
  host->StartCoroutine(waitThenMark(1.0f, "w"));
  player().setTimeScale(0.5f);
  // Three frames of 0.5 at half speed give 0.75, short of the 1.0 awaited; the fourth reaches it.
  steps(3, 0.5f);  // game time 0.75
  EXPECT_EQ(trace.size(), 1u);
  step(0.5f);  // game time 1.0
  EXPECT_EQ(trace.back(), "w.end@4");
}

TEST_F(Routines, NestedRoutineEndOfFrameAndAsyncOperation) {
  auto operation = std::make_shared<engine::AsyncOperation>();
  auto outer = [&]() -> Routine {
    // The inner routine ends in frame 1, but the outer one resumes in frame 2. Its end-of-frame
    // wait then finishes within that same frame.
    co_yield waitThenMark(0.0f, "inner");
    mark("after-inner");
    co_yield engine::WaitForEndOfFrame();
    mark("end-of-frame");
    co_yield operation;
    mark("after-op");
  };
  host->StartCoroutine(outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"inner.begin@0"}));
  steps(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner.begin@0", "inner.end@1", "after-inner@2", "end-of-frame@2"}));
  steps(2);
  EXPECT_EQ(trace.size(), 4u);
  // Completing the operation resumes nothing by itself; the routine goes on in the following step,
  // frame 5.
  operation->complete();
  step();
  EXPECT_EQ(trace.back(), "after-op@5");
}

TEST_F(Routines, StopByHandleStopAllAndEndWithObjectOrDeactivation) {
  auto forever = [this](std::string tag) -> Routine {
    for (;;) {
      mark(tag);
      co_yield nullptr;
    }
  };
  auto a = host->StartCoroutine(forever("a"));
  host->StartCoroutine(forever("b"));
  step();
  host->StopCoroutine(a);
  step();
  EXPECT_EQ(trace.back(), "b@2");
  host->StopAllCoroutines();
  step();
  EXPECT_EQ(trace.back(), "b@2");

  host->StartCoroutine(forever("c"));
  host->gameObject()->SetActive(false);
  // Reactivating does not revive the routine, so its only mark is the one from its start, c@3.
  host->gameObject()->SetActive(true);
  step();
  EXPECT_EQ(trace.back(), "c@3");  // deactivation ended it

  auto* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartCoroutine(forever("d"));
  engine::Object::Destroy(other->gameObject());
  steps(3);
  EXPECT_EQ(trace.back(), "d@5");  // ran in the frame of the call, not after
}

TEST_F(Routines, ThrowingRoutineIsLoggedAndEnds) {
  auto bad = []() -> Routine {
    co_yield nullptr;
    throw engine::FormatException("bad text");
  };
  auto handle = host->StartCoroutine(bad());
  // The first step resumes the routine into the throw, and the second shows that frames go on.
  steps(2);
  EXPECT_FALSE(handle.running());
  EXPECT_TRUE(log().contains("bad text"));
}

TEST_F(Routines, InactiveObjectRefusesToStartOne) {
  host->gameObject()->SetActive(false);
  auto handle = host->StartCoroutine(waitThenMark(0.0f, "x"));
  EXPECT_FALSE(handle.valid());
  // Not even the part before the first yield may run when the start is refused.
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log().contains("inactive"));
}

}  // namespace
