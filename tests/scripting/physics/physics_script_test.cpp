// The engine physics from C# scripts (PhysicsScripts.dll): scenes built by the script, the
// collision listeners' callbacks in the order and frames of the notifications, and the ray
// casts and overlaps scripts call.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/support/engine_fixture.h"

namespace {

std::vector<char> scriptAssembly() {
  std::ifstream in(PHYSICS_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + PHYSICS_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PhysicsScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("physics script test");
    domain_->loadAssembly(bytes, "PhysicsScripts.dll");
    player().setFixedDeltaTime(1.0f / 60.0f);
  }
  void TearDown() override {
    shutDown();
    domain_.reset();
    EngineTest::TearDown();
  }
  MonoClass* game() { return domain_->findClass("PhysicsTests.PhysicsGame"); }
  std::string call(const char* name) {
    scripting::DomainScope scope(*domain_);
    return scripting::Thunk<std::string()>(scripting::findMethod(game(), name, 0)).invokeStatic();
  }
  std::string heard(const std::string& who) {
    scripting::DomainScope scope(*domain_);
    return scripting::Thunk<std::string(std::string)>(scripting::findMethod(game(), "Heard", 1)).invokeStatic(who);
  }
  void run(const char* name) {
    scripting::DomainScope scope(*domain_);
    scripting::Thunk<void()>(scripting::findMethod(game(), name, 0)).invokeStatic();
  }
  void lift(const std::string& object) {
    scripting::DomainScope scope(*domain_);
    scripting::Thunk<void(std::string)>(scripting::findMethod(game(), "Lift", 1)).invokeStatic(object);
  }
  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(PhysicsScriptTest, Collision2DListenerHearsEveryNotificationInOrder) {
  run("Scene2D");
  steps(40);
  // The ball lands (one contact, normal up, at the ground's top, its own body, a static
  // ground) and rests; the drop passes the zone.
  std::string ball = heard("ball");
  EXPECT_EQ(ball.substr(0, ball.find(" x")), "enter Ground 1 True True True True|stay Ground") << ball;
  std::string zone = heard("zone");
  EXPECT_EQ(zone.substr(0, zone.find(" x")), "trigger enter Drop|trigger stay Drop") << zone;
  EXPECT_EQ(zone.substr(zone.rfind('|')), "|trigger exit Drop") << zone;
  lift("Ball");
  step();
  EXPECT_EQ(heard("ball"), "exit Ground 0");
  EXPECT_EQ(call("Queries2D"), "Ground 3.00 False True TrueFalse Ground 2");
}

TEST_F(PhysicsScriptTest, CollisionListenerHearsEveryNotificationInOrder) {
  run("Scene3D");
  steps(40);
  std::string ball = heard("ball");
  EXPECT_EQ(ball.substr(0, ball.find(" x")), "enter Floor True True|stay Floor") << ball;
  EXPECT_EQ(heard("zone"), "trigger enter Pebble|trigger exit Pebble");
  lift("Sphere");
  step();
  EXPECT_EQ(heard("ball"), "exit Floor");
}

TEST_F(PhysicsScriptTest, RaysIntoABufferUnderLayerMasks) {
  // Six walls: five fit the buffer; layers 8 and 9 within 9 units: Wall2 and Wall3; nothing
  // behind the origin leaves the hit empty (no collider, zero normal).
  EXPECT_EQ(call("Rays3D"), "5 Wall0 Wall1 Wall2 Wall3 Wall4 / 2 Wall2 5.50 / False True 0 / Wall4 -1 9.50 / 6");
}

}  // namespace
