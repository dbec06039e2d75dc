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

TEST_F(FacadeTest, AnObjectHandedOutAgainIsTheSameScriptObject) {
  // Pairs: a shared native value, an engine object found and made, a component read twice;
  // then two fresh values, and the held value again after a collection.
  EXPECT_EQ(callStatic<std::string>("ScriptTests.FacadeProbe", "SameObjects"), "True True True False True 3");
}

TEST_F(FacadeTest, ANativeCallbackReadsBackAsAWorkingDelegate) {
  EXPECT_EQ(callStatic<std::string>("ScriptTests.FacadeProbe", "NativeCallbacks"),
            "native direct,native fired,native again | script fired | 4.5");
}

}  // namespace
}  // namespace script_tests
