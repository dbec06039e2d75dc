// The facade as scripts and reflection see it: declarations that match what the natives do.
#include <gtest/gtest.h>

#include <string>

#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

class FacadeTest : public ScriptTest {};

TEST_F(FacadeTest, PropertySettersReturnNothing) {
  // A setter declared with its property's type would hand the script whatever the native
  // left in the result register.
  EXPECT_EQ(callStatic<std::string>("ScriptTests.FacadeProbe", "SettersWithAResult"), "");
}

}  // namespace
}  // namespace script_tests
