// The host log lines that carry a host message as JSON text are written by the module's one
// JSON writer: plain ASCII, with upper-case \u escapes.
#include <gtest/gtest.h>

#include <string>

#include "module/shell/game_entrance.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

TEST_F(ShellTest, TheGameInitLineEscapesControlAndNonAsciiCharacters) {
  send("{\"key\":\"pel\",\"method\":\"gameinit\",\"userid\":\"caf\xC3\xA9\\u0001\\u007f\xF0\x9F\x98\x80\"}");
  std::vector<std::string> lines = hostLog(std::string("uLog") + GameEntrance::kInitTag);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], R"({"key":"pel","method":"gameinit","userid":"caf\u00E9\u0001\u007F\uD83D\uDE00"})");
}

}  // namespace
}  // namespace shell_testing
