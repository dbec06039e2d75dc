// Tweeners joining a key's merged list from outside the tweener pass, and from a callback
// of a later key during it: each is first advanced where the key's list is next walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::ky_update;
using scheduler_testing::SchedulerTest;
using scheduler_testing::Trace;

struct JoinCase {
  const char* name;
  bool fromLaterKey;  // joined by the tweener of a later key, else by an update callback
};

class JoinedTweener : public SchedulerTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinedTweener, IsAdvancedFromTheNextPassOnWithItsKey) {
  ky_update::Tweener("first", updateMarker("first"), 100.0f);
  bool joined = false;
  auto join = [&] {
    if (joined || frame() != 3) return;
    joined = true;
    ky_update::Tweener("first", updateMarker("second"), 100.0f);
  };
  if (GetParam().fromLaterKey)
    ky_update::Tweener(
        "later", [&](float) { join(); }, 100.0f);
  else
    ky_update::doUpdate("joiner", [&](float) { join(); });
  steps(4, 0.25f);
  // The key's list was walked before the join in frame 3: the joined tweener runs from 4.
  EXPECT_EQ(trace, (Trace{"first@2", "first@3", "first@4", "second@4"}));
}

INSTANTIATE_TEST_SUITE_P(Joins, JoinedTweener,
                         ::testing::Values(JoinCase{"FromAnUpdateCallback", false}, JoinCase{"FromALaterKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The cleared tweener leaves the key's list at the next merge, ahead of the new one.
TEST_F(SchedulerTest, ATweenerStartedRightAfterItsKeyWasClearedKeepsRunning) {
  ky_update::Tweener("k", updateMarker("old"), 100.0f);
  steps(2, 0.25f);
  ky_update::ClearTweener("k");
  ky_update::Tweener("k", updateMarker("new"), 100.0f);
  steps(3, 0.25f);
  EXPECT_EQ(trace, (Trace{"old@2", "new@3", "new@4", "new@5"}));
}

}  // namespace
