// ky_Parser, Util_timer and AUtils.PrintInfo from a game script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/framework/loger.h"
#include "tests/scripting/helpers/helpers_fixture.h"

namespace helpers_testing {
namespace {

TEST_F(HelperScriptTest, ScriptsParseNumbersAndTimeTheirWork) {
  // The debug switch gates log output, so it is turned on before anything that is checked through
  // the log.
  Loger::isDebug = true;
  EXPECT_EQ(script<std::string>("Diagnostics", "Parse"), "1234.5 2 10000000000 0.5 0");
  EXPECT_TRUE(log().contains("Double格式转换失败:abc"));
  // Clears the parse error first, so that the comparison below sees the timer's lines alone.
  log().clear();
  script<void>("Diagnostics", "Time");
  const std::string ruler(36, '=');
  // "load" starts at 1 and ends at 3.5, which gives 2.5; as the only entry it is also the total.
  EXPECT_EQ(log().messages(engine::LogType::Info),
            (std::vector<std::string>{std::string(31, '='), "== start:1", "== end load:3.5", ruler,
                                      "load,:2.5\ntotal_time:2.5", ruler}));
}

TEST_F(HelperScriptTest, PrintInfoDumpsPublicMembersWithTheDepthsIndent) {
  struct Case {
    const char* which;
    std::string dump;
  };
  // "value" and "value1" dump the same point one depth apart: members and closing brace gain a
  // tab, the opening line doesn't. In "tree" nested objects appear as type names only, while
  // "message" expands its body one level deeper.
  const Case cases[] = {
      {"null", "null"},
      {"value", "Point:{\n\tHelperTests.Point\n\tx=5\n}"},
      {"value1", "Point:{\n\t\tHelperTests.Point\n\t\tx=5\n\t}"},
      {"pair", "Pair:{\n\tpair\n\ta=x\n\tb=\n}"},
      {"tree", "Tree:{\n\tLeft=HelperTests.Leaf\n\tAt=HelperTests.Point\n}"},
      {"message", "Holder:{\n\tBody=Message:{\n\t\tId=4\n\t}\n}"},
      {"broken", "cannot read"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(script<std::string>("Diagnostics", "Dump", std::string(c.which)), c.dump) << c.which;
}

}  // namespace
}  // namespace helpers_testing
