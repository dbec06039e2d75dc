/*
 * Feeds mouse and multi-touch changes into the engine's input and reads them back through Util,
 * and the other way round for the multi-touch switch.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "module/framework/util.h"
#include "tests/support/engine_fixture.h"

namespace {

class UtilInputTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // The switch is global to the engine, so it is turned back on even if the test stopped half
    // way.
    engine::Input::setMultiTouchEnabled(true);
    EngineTest::TearDown();
  }
};

TEST_F(UtilInputTest, PointerAndTouchCallsReachTheEnginesInput) {
  engine::Input::injectMousePosition({120.0f, 48.0f});
  engine::Input::injectMouseButton(1, true);
  step();
  EXPECT_TRUE(Util::GetMouseButton(1));
  EXPECT_FALSE(Util::GetMouseButton(0));
  EXPECT_TRUE(Util::GetMousePosition().Equals(engine::Vector3(120.0f, 48.0f, 0.0f)));
  engine::Input::injectMouseButton(1, false);
  step();
  EXPECT_FALSE(Util::GetMouseButton(1));

  Util::SetMultTouchEnable(false);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  Util::SetMultTouchEnable(true);
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

}  // namespace
