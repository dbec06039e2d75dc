// JSON on the script side: the facade's object model over the native one, typed mapping into
// script classes, and the text without empty values.
#include <gtest/gtest.h>

#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

class JsonTest : public ScriptTest {
 protected:
  std::string probe(const char* name) { return callStatic<std::string>("ScriptTests.JsonProbe", name); }
  std::string notEmpty(const std::string& which) {
    return callStatic<std::string>("ScriptTests.JsonProbe", "NotEmpty", which);
  }
};

TEST_F(JsonTest, TextWithoutEmptyValues) {
  struct Case {
    const char* which;
    const char* json;
  };
  const Case cases[] = {
      {"mixed", R"({"b":"x"})"},
      {"pair", R"({"second":2})"},
      {"numbers", R"({"f":"0.5","g":0.5})"},
      {"listed", R"({"items":[0,"",null]})"},
      {"empty", "{}"},
      {"deep", "Max allowed object depth reached while trying to export from type ScriptTests.Deep"},
  };
  for (const Case& c : cases) EXPECT_EQ(notEmpty(c.which), c.json) << c.which;
}

TEST_F(JsonTest, TypedMappingIntoScriptClasses) { EXPECT_EQ(probe("Typed"), "ann/3/a+b/1/bo/0.25"); }

TEST_F(JsonTest, ObjectModel) {
  EXPECT_EQ(probe("Data"), R"(5:1:2.5:t:True:True:{"k":[1,2.5,"t",true,null],"added":"v"}:k,added)");
}

TEST_F(JsonTest, ValuesNestedPastTheLimitAreRefusedAsTheyAreMade) {
  EXPECT_EQ(probe("TooDeep"), "refused:stopped at 512:refused:1024:True,True");
}

TEST_F(JsonTest, MembersAndElementsAreLivePartsOfTheirValue) {
  EXPECT_EQ(probe("Live"),
            R"({"player":{"name":"bo","items":["first",2,5],"level":3}} True "gone" KeyNotFoundException)");
}

TEST_F(JsonTest, MissingMembersReadAsNull) { EXPECT_EQ(probe("Missing"), "True:True:True:True:x:refused:False"); }

// Util's reference clearing over script objects (beside the JSON member walk, the other
// reflection helper of the facade).
TEST_F(JsonTest, ReferenceClearing) {
  EXPECT_EQ(callStatic<std::string>("ScriptTests.ReferenceProbe", "Clearing"),
            "True,True,True,True,True,True,True,False");
}

}  // namespace
}  // namespace script_tests
