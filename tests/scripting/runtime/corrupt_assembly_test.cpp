// A script assembly with a few random bytes changed, as a damaged or hostile bundle would give
// it, is either refused, or loads and fails in script, or runs: the process survives every
// one. To rerun a single seed: CORRUPT_ASSEMBLY_SEED=<seed>.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/scripting/runtime/script_fixture.h"
#include "tests/support/engine_fixture.h"

namespace script_tests {
namespace {

// Seeds 1 to kShards * kSeedsPerShard, in shards that CTest runs side by side.
constexpr uint32_t kShards = 4;
constexpr uint32_t kSeedsPerShard = 100;

// 1 to 4 bytes of the image changed to other values.
std::vector<char> damaged(const std::vector<char>& original, uint32_t seed) {
  std::vector<char> bytes = original;
  std::mt19937 random(seed);
  int changes = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < changes; ++i) {
    std::size_t at = random() % bytes.size();
    bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
  }
  return bytes;
}

enum class Outcome { Refused, FailedInScript, Ran };

class CorruptAssemblyTest : public testing_support::EngineTest, public testing::WithParamInterface<uint32_t> {
 protected:
  void TearDown() override {
    if (domain_) domain_->unload();
    domain_.reset();
    EngineTest::TearDown();
  }

  Outcome loadAndRun(const std::vector<char>& bytes, uint32_t seed) {
    // A refused image never reached the runtime, so its domain serves the next image.
    if (!domain_) domain_ = scripting::Domain::create("corrupt " + std::to_string(seed));
    try {
      domain_->loadAssembly(bytes, "CycleScripts.dll");
    } catch (const engine::Exception&) {
      return Outcome::Refused;
    }
    Outcome outcome = Outcome::Ran;
    try {
      scripting::DomainScope scope(*domain_);
      MonoClass* game = domain_->findClass("CycleScripts.Game");
      MonoMethod* work = game ? scripting::findMethod(game, "Work", 1) : nullptr;
      if (!work)
        outcome = Outcome::FailedInScript;
      else
        scripting::Thunk<std::string(int)>(work).invokeStatic(static_cast<int>(seed));
    } catch (const engine::Exception&) {
      // An invalid program, a missing type or member: the script's own failure.
      outcome = Outcome::FailedInScript;
    }
    player().destroySceneObjects(player().activeScene());
    domain_->unload();
    domain_.reset();
    return outcome;
  }

 private:
  std::shared_ptr<scripting::Domain> domain_;
};

TEST_P(CorruptAssemblyTest, RandomDamageNeverEndsTheProcess) {
  const std::vector<char> original = readAssembly("first/CycleScripts.dll");
  ASSERT_EQ(loadAndRun(original, 0), Outcome::Ran);
  uint32_t first = GetParam() * kSeedsPerShard + 1, last = first + kSeedsPerShard - 1;
  if (const char* only = std::getenv("CORRUPT_ASSEMBLY_SEED")) {
    uint32_t seed = static_cast<uint32_t>(std::atol(only));
    if (GetParam() != 0) GTEST_SKIP();
    first = last = seed;
  }
  int counts[3] = {0, 0, 0};
  for (uint32_t seed = first; seed <= last; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ++counts[static_cast<int>(loadAndRun(damaged(original, seed), seed))];
  }
  std::printf("%u damaged images: %d refused, %d failed in script, %d ran\n", last - first + 1, counts[0], counts[1],
              counts[2]);
  // Damage in padding or unread bytes leaves a working image, so some run; a sizeable share
  // lands in the headers, metadata and code and is refused.
  if (first != last) {
    EXPECT_GT(counts[0], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, CorruptAssemblyTest, testing::Range(0u, kShards));

}  // namespace
}  // namespace script_tests
