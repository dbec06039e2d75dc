#pragma once
// Paths of the bundles packed for these tests, and a helper that steps frames until an
// asynchronous operation is done.

#include <string>

#include "engine/core/async_operation.h"
#include "tests/support/engine_fixture.h"

namespace content_testing {

inline std::string fixture(const std::string& name) { return std::string(CONTENT_FIXTURES) + "/" + name; }

class ContentTest : public testing_support::EngineTest {
 protected:
  // Frames until the operation is done; fails the test after a bound.
  void stepUntil(const engine::AsyncOperation& operation, int maxFrames = 10) {
    for (int i = 0; i < maxFrames && !operation.isDone(); ++i) step();
    ASSERT_TRUE(operation.isDone());
  }
};

}  // namespace content_testing
