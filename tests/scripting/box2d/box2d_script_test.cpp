// Box2D driven by a C# test game (Box2DScripts.dll): a world the script builds steps bit for
// bit as the same world made natively; joints, the contact listener and filter, ray casts and
// queries work through the script objects, which keep their identity and read as absent
// once destroyed.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <cstdio>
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
  std::ifstream in(BOX2D_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + BOX2D_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string bits(float value) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

class Box2DScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("box2d script test");
    domain_->loadAssembly(bytes, "Box2DScripts.dll");
  }
  void TearDown() override {
    shutDown();  // the worlds go with the player, before the domain
    domain_.reset();
    EngineTest::TearDown();
  }
  std::string script(const char* name) {
    scripting::DomainScope scope(*domain_);
    MonoClass* klass = domain_->findClass("Box2DTests.Box2DGame");
    EXPECT_NE(klass, nullptr);
    return scripting::Thunk<std::string()>(scripting::findMethod(klass, name, 0)).invokeStatic();
  }
  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(Box2DScriptTest, AScriptWorldStepsBitForBitAsTheSameWorldMadeNatively) {
  b2World world(b2Vec2(0.0f, -10.0f));
  auto box = [&](b2BodyType type, float x, float y, float hx, float hy, float density) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = density;
    fd.friction = 0.3f;
    body->CreateFixture(&fd);
    return body;
  };
  box(b2_staticBody, 0.0f, 0.0f, 5.0f, 0.5f, 0.0f);
  b2Body* crate = box(b2_dynamicBody, 0.3f, 3.0f, 0.5f, 0.25f, 1.0f);
  b2BodyDef ballDef;
  ballDef.type = b2_dynamicBody;
  ballDef.position.Set(-1.0f, 5.0f);
  b2Body* ball = world.CreateBody(&ballDef);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  ball->CreateFixture(&circle, 1.0f);
  std::string expected;
  for (int i = 0; i < 120; ++i) {
    world.Step(1.0f / 60.0f, 8, 3);
    expected += bits(crate->GetPosition().x) + bits(crate->GetPosition().y) + bits(crate->GetAngle()) +
                bits(ball->GetPosition().x) + bits(ball->GetPosition().y) + " ";
  }
  EXPECT_EQ(script("Falling"), expected);
}

TEST_F(Box2DScriptTest, TheTestGameUsesJointsListenerFilterRaysAndDestroysWithEverythingAttached) {
  // The crate rests at 1.01 (the polygons' skins keep it a hair above the ground), the ray
  // meets its top at 1.51 and the query finds crate and ground; destroying the bob ends the
  // hinge, not the rod, which ends with its own body.
  EXPECT_EQ(script("Game"),
            "1.01 True 3 True 2=2 TrueTrueTrueTrue True True TrueTrue True 1.51 True callback failed True1False 2 "
            "TrueTrueTrueFalse 1 0 missing True0 body points points point2 ");
}

}  // namespace
