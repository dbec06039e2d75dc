#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "module/framework/util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;

TEST(UtilAngleTest, AnglesBetweenVectors) {
  struct Case {
    Vector3 from, to;
    float degrees;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90.0f}, {{1, 2, 3}, {1, 2, 3}, 0.0f},
      {{0, 0, 0}, {1, 2, 3}, 0.0f},  {{1, 0, 0}, {-1, 0, 0}, 180.0f},
      {{1, 0, 0}, {1, 1, 0}, 45.0f}, {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.0f},  // product of lengths below 1e-15
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Util::ComputeAngleInVector3(c.from, c.to), c.degrees, 1e-4f)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
}

class UtilRoutineTest : public testing_support::EngineTest {
 protected:
  // The host reference is static and would outlast the test, so it is dropped before the engine is
  // torn down.
  void TearDown() override {
    Util::routineHost.reset();
    EngineTest::TearDown();
  }
};

// Counts frames until stopped.
class Ticker : public engine::IEnumerator {
 public:
  explicit Ticker(int& ticks) : ticks_(ticks) {}
  bool MoveNext() override {
    ++ticks_;
    return true;
  }
  engine::Yield Current() override { return engine::Yield::nextFrame(); }

 private:
  // The counter belongs to the test and must outlive the routine.
  int& ticks_;
};

TEST_F(UtilRoutineTest, RoutinesRunOnTheHostAndStopByHandleOrByRoutine) {
  int byHandle = 0, byRoutine = 0;
  // Without a host nothing starts.
  EXPECT_FALSE(Util::StartCoro(std::make_shared<Ticker>(byHandle)).valid());
  EXPECT_EQ(byHandle, 0);

  auto* host = engine::GameObject::Create("GameManager")->AddComponent<engine::Behaviour>();
  Util::routineHost = engine::Ref<engine::Behaviour>(host);
  engine::RoutineHandle handle = Util::StartCoro(std::make_shared<Ticker>(byHandle));
  auto routine = std::make_shared<Ticker>(byRoutine);
  Util::StartCoroutine(routine);
  steps(2);
  // Starting a routine advances it once at once, and the two frames add two more.
  EXPECT_EQ(byHandle, 3);
  EXPECT_EQ(byRoutine, 3);

  Util::StopCoroutine(handle);
  Util::StopCoroutine(routine);
  steps(2);
  EXPECT_EQ(byHandle, 3);
  EXPECT_EQ(byRoutine, 3);
}

TEST_F(UtilRoutineTest, RoutinesEndWithTheirHost) {
  int ticks = 0;
  auto* host = engine::GameObject::Create("GameManager")->AddComponent<engine::Behaviour>();
  Util::routineHost = engine::Ref<engine::Behaviour>(host);
  Util::StartCoroutine(std::make_shared<Ticker>(ticks));
  engine::Object::DestroyImmediate(host->gameObject());
  steps(3);
  EXPECT_EQ(ticks, 1);
  Util::StartCoroutine(std::make_shared<Ticker>(ticks));  // a destroyed host counts as absent
  EXPECT_EQ(ticks, 1);
}

}  // namespace
