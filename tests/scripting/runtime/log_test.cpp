// The scripts' one-argument info log writes the text, a line break and the script's stack.
#include <gtest/gtest.h>

#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

class LogTest : public ScriptTest {};

TEST_F(LogTest, InfoLogCarriesTheScriptStack) {
  call<void>("LogTwice");
  auto lines = log().messages(engine::LogType::Info);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("first\n", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("ScriptTests.Calls.LogTwice"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("System.Environment"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("\n", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace script_tests
