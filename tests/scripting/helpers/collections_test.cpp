// List2, Util_List, Util_Array and Util_Dict from a game script.
#include <gtest/gtest.h>

#include <string>

#include "tests/scripting/helpers/helpers_fixture.h"

namespace helpers_testing {
namespace {

TEST_F(HelperScriptTest, RowsTolerateBadRowIndicesButNotBadElementIndices) {
  // Exceptions come back as type names and "none" marks a call that didn't throw, so one text
  // comparison covers results and failures.
  EXPECT_EQ(script<std::string>("Collections", "Rows"),
            "2 null null null\n"
            "2 0 0 0\n"
            "null\n"
            "[5] 2\n"
            "[1,2,8]\n"
            "ArgumentOutOfRangeException none ArgumentOutOfRangeException ArgumentNullException none\n"
            "1 [2,8]\n"
            "3 True\n");
}

TEST_F(HelperScriptTest, ArrayHelpersPopConvertAndMakeRectangularRows) {
  // .NET raises OverflowException for a negative array length and IndexOutOfRangeException for an
  // index outside the array; the last line keeps the two apart.
  EXPECT_EQ(
      script<std::string>("Collections", "Arrays"),
      "4 [3] 0 0 True 2\n"
      "[5,6,7] 1\n"
      "2x3 0 True 0\n"
      "1245 2\n"
      "IndexOutOfRangeException IndexOutOfRangeException OverflowException OverflowException OverflowException\n");
}

TEST_F(HelperScriptTest, DictionaryHelpersSetPairwiseReadAndKeepTheLastKeys) {
  // The second line asks for the last n of four keys: 2 keeps 3 and 4, 9 is more than there are
  // and keeps all, 0 and -3 keep none.
  EXPECT_EQ(script<std::string>("Collections", "Dictionaries"),
            "1:10,2:20,4:40 20 0 False\n"
            "2->3:3,4:4 4->1:1,2:2,3:3,4:4 9->1:1,2:2,3:3,4:4 0-> -3-> \n"
            "5:5,3:3\n"
            "1 1 True ArgumentNullException 1\n");
}

}  // namespace
}  // namespace helpers_testing
