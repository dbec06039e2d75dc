// A script contact listener installed in a native Box2D world.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "scripting/adaptors/adapt_icontact_listener.h"
#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

// Runs a small Box2D simulation whose contact events go through an adaptor to a script listener,
// then reads the listener's tallies as text. The scene is fixed, so the expected text is too: one
// landing and one separation. The second test makes the script throw and checks that the
// simulation still finishes.
class ContactsTest : public ScriptTest {
 protected:
  // A ball dropped onto a ground box, then lifted clear of it.
  void runWorld(b2ContactListener& listener) {
    b2World world(b2Vec2(0.0f, -10.0f));
    world.SetContactListener(&listener);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape box;
    box.SetAsBox(5.0f, 0.5f);
    b2FixtureDef groundFixture;
    groundFixture.shape = &box;
    groundFixture.userData.pointer = 7;
    ground->CreateFixture(&groundFixture);
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    // The ball's underside starts at 1.5 and the ground's top is at 0.5. Falling 1 unit at 10 per
    // second squared takes about 0.45 s, so it lands well within the 60 steps.
    ballDef.position.Set(0.0f, 2.0f);
    b2Body* ball = world.CreateBody(&ballDef);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2FixtureDef ballFixture;
    ballFixture.shape = &circle;
    ballFixture.density = 1.0f;
    ballFixture.userData.pointer = 9;
    ball->CreateFixture(&ballFixture);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f, 8, 3);
    // Lifted clear: the contact ends.
    ball->SetTransform(b2Vec2(0.0f, 10.0f), 0.0f);
    ball->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    // A resting ball may have fallen asleep, and Box2D does not update contacts between bodies
    // that are not awake. Without this the end of the contact could go unreported.
    ball->SetAwake(true);
    world.Step(1.0f / 60.0f, 8, 3);
  }
  MonoObject* counter() {
    scripting::DomainScope scope(domain());
    return scripting::construct(scriptClass("ScriptTests.ContactCounter"));
  }
  std::string counts(MonoObject* listener) {
    scripting::DomainScope scope(domain());
    return scripting::Thunk<std::string()>(method("ScriptTests.ContactCounter", "Counts", 0))(listener);
  }
};

TEST_F(ContactsTest, NativeWorldDrivesTheScriptListener) {
  // The handle keeps the script object alive between calls, and its target is fetched again for
  // each use.
  scripting::GcHandle listenerObject(counter());
  auto listener = Adapt_IContactListener::CreateCLRInstance(domainHandle(), listenerObject.target());
  runWorld(*listener);
  // 7 and 9 are the user data of the ground and ball fixtures, carried through to the script.
  EXPECT_EQ(counts(listenerObject.target()), "1/1/True/True/1/True/7,9");
}

TEST_F(ContactsTest, FailingListenerIsLoggedAndTheStepGoesOn) {
  scripting::GcHandle listenerObject(counter());
  {
    scripting::DomainScope scope(domain());
    MonoClassField* fail = mono_class_get_field_from_name(scriptClass("ScriptTests.ContactCounter"), "fail");
    // Mono copies the value by the field's size, so it is passed as Mono's own boolean type.
    MonoBoolean yes = 1;
    mono_field_set_value(listenerObject.target(), fail, &yes);
  }
  auto listener = Adapt_IContactListener::CreateCLRInstance(domainHandle(), listenerObject.target());
  runWorld(*listener);
  auto errors = log().messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("listener failed"), std::string::npos);
  // Compared with the test above, only the first count and the two user data values stay at 0; the
  // later callbacks still arrive.
  EXPECT_EQ(counts(listenerObject.target()), "0/1/True/True/1/True/0,0");
}

}  // namespace
}  // namespace script_tests
