// Argument failures carry the parameter they name, built the way the managed runtime builds
// them: one text is the parameter, two are the parameter and the message.
#include "engine/core/exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* label;
  engine::ArgumentException failure;
  const char* paramName;
  const char* what;
};

TEST(ArgumentFailures, NameTheirParameterAsTheManagedRuntimeDoes) {
  const Case cases[] = {
      {"null by name", engine::ArgumentNullException("hex"), "hex", "Value cannot be null.\nParameter name: hex"},
      {"range by name", engine::ArgumentOutOfRangeException("index"), "index",
       "Specified argument was out of the range of valid values.\nParameter name: index"},
      {"range with a message", engine::ArgumentOutOfRangeException("points", "A polygon takes 3 to 8 points."),
       "points", "A polygon takes 3 to 8 points.\nParameter name: points"},
      {"range naming none", engine::ArgumentOutOfRangeException(), "",
       "Specified argument was out of the range of valid values."},
      {"argument with a message", engine::ArgumentException("bad key"), "", "bad key"},
      {"argument naming one", engine::ArgumentException("bad key", engine::ParamName("key")), "key",
       "bad key\nParameter name: key"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.failure.paramName(), c.paramName) << c.label;
    EXPECT_EQ(c.failure.message(), c.what) << c.label;
  }
  // The managed side gets the message without the parameter line, and the name apart.
  EXPECT_EQ(engine::ArgumentOutOfRangeException("points", "A polygon takes 3 to 8 points.").plainMessage(),
            "A polygon takes 3 to 8 points.");
}

}  // namespace
