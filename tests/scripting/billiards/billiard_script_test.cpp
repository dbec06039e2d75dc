// The billiards records and Util's ball queries called from a C# script (BilliardScripts.dll)
// through the facade: the records keep their layout across the boundary, the constructor
// and the queries compute natively.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/solvers/physics_solver.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/module/billiards/billiards_table.h"
#include "tests/support/engine_fixture.h"

namespace {

std::vector<char> scriptAssembly() {
  std::ifstream in(BILLIARD_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + BILLIARD_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string bits(double value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}
std::string bits(const engine::double3& v) { return bits(v.x) + "," + bits(v.y) + "," + bits(v.z); }

class BilliardScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("billiard script test");
    domain_->loadAssembly(bytes, "BilliardScripts.dll");
  }
  void TearDown() override {
    domain_.reset();
    EngineTest::TearDown();
  }

  std::string script(const char* name) {
    scripting::DomainScope scope(*domain_);
    MonoClass* klass = domain_->findClass("BilliardTests.BilliardScript");
    EXPECT_NE(klass, nullptr);
    scripting::Thunk<std::string()> thunk(scripting::findMethod(klass, name, 0));
    return thunk.invokeStatic();
  }

  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(BilliardScriptTest, ABallMadeByTheScriptIsTheNativeRecord) {
  // Stationary and Normal from the constructor, the inertia and inverse mass of a solid
  // sphere, ordering and equality by identifier.
  EXPECT_EQ(script("BallRecord"), "2 Stationary Normal 0.2 True True -1 1 False True 2 2");
}

TEST_F(BilliardScriptTest, PocketedBallsAndTheirMembership) {
  EXPECT_EQ(script("Pocketed"), "1,3 True False");
}

TEST_F(BilliardScriptTest, EventQueriesWithAScriptPredicate) {
  // Balls 1 and 2 hit a cushion (the last event has both indices 0 and does not count); the
  // pocket event is found by the script's delegate; no match is the empty event.
  EXPECT_EQ(script("Events"), "2 3 2 9 None 0");
}

TEST_F(BilliardScriptTest, AStrikeFromTheScriptGivesTheNativeBits) {
  // The same solver, cue and ball built natively: the script's records crossed unchanged
  // (the strike writes the velocities; the motion follows at the next search).
  ovk::solvers::PhysicsSolver solver(billiards_test::tableConstants(true));
  ovk::objects::Cue cue(0, 0.567, 1.4732, 0.007, {0.75, 0.75, 0.87});
  ovk::objects::Ball ball(0, {-0.56, 0.0, 0.0}, engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f), 0.1555, 0.028575);
  ASSERT_TRUE(solver.ResolveBallCueImpact(ball, cue, 3.0, 10.0, 5.0, {0.2, 0.3}));
  solver.CacheCoeff(ball);
  ASSERT_EQ(ball.State, ovk::objects::Ball::StateType::Normal);
  ASSERT_GT(ball.Velocity.x, 0.0);
  EXPECT_EQ(script("Strike"), "True Normal Stationary " + bits(ball.Velocity) + " " + bits(ball.AngularVelocity) + " " +
                                  bits(ball.VelCoeff) + " " + bits(ball.AccCoeff) + " 0 " + bits(cue.InverseMass));
}

}  // namespace
