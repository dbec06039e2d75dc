#pragma once
// Compares a drawn picture with a committed reference PNG within a per-channel tolerance.
// A failing comparison writes <name>.actual.png and <name>.diff.png (differences scaled up,
// opaque) into picture-failures/ under the test's working directory and names them.
// With PICTURES_UPDATE=1 in the environment a missing or differing reference is written
// instead (look at it before committing it).

#include <gtest/gtest.h>

#include <string>

namespace engine {
class Texture2D;
}

namespace testing_support {

::testing::AssertionResult MatchesPicture(const engine::Texture2D& actual, const std::string& directory,
                                          const std::string& name, int tolerance = 2);

}  // namespace testing_support
