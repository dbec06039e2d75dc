// kyNumber, ky_string, ky_deathCheck and test_nPoint reached from a script by reflection.
#include <gtest/gtest.h>

#include <string>

#include "module/framework/debug_helpers.h"
#include "module/framework/loger.h"
#include "scripting/binding/marshal_object.h"
#include "tests/scripting/helpers/helpers_fixture.h"

namespace helpers_testing {
namespace {

// Calls the development aids from scripts, first for values returned as text, then for a placement
// of three engine objects that is read from the transforms after a frame.
TEST_F(HelperScriptTest, TheDevelopmentAidsAreReachableByReflection) {
  EXPECT_EQ(script<std::string>("Reflected", "Numbers"),
            "0 7 100 11 0 18 10\n"
            "0 True True hi 0\n"
            "False True\n");

  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  auto* c = engine::GameObject::Create("c");
  b->transform()->setLocalPosition({2, 0, 0});
  script<void>("Reflected", "Place", a, b, c);
  step();
  EXPECT_NEAR(c->transform()->localPosition().x, 1, 1e-6f);
  EXPECT_NEAR(c->transform()->localPosition().y, 2, 1e-6f);
  // The flag is static, so a value left set here would carry over into later tests.
  Loger::isDebug = false;
}

}  // namespace
}  // namespace helpers_testing
