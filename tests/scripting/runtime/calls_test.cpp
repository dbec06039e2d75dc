// Calls both ways: native code calling script methods through thunks and mono_runtime_invoke,
// and scripts calling bound natives with every marshalled kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/script_function.h"
#include "scripting/runtime/managed_string.h"
#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

using engine::Vector3;

// Checks that values survive the crossing between native code and scripts in both directions.
// Native code calls in through typed thunks or through an invoke that returns a boxed object, and
// scripts call bound natives and report the outcome as text. Engine objects and delegates are
// tested for identity and lifetime as well as value.
class CallsTest : public ScriptTest {};

TEST_F(CallsTest, NativeCallsScriptMethodsThroughThunks) {
  EXPECT_EQ(call<int>("Add", 2, 40), 42);
  // The accented letter is outside ASCII, so this also checks the text conversion both ways.
  EXPECT_EQ(call<std::string>("Shout", std::string("héllo")), "HÉLLO!");
  Vector3 sum = call<Vector3>("Sum", Vector3{1, 2, 3}, Vector3{0.5f, 0.25f, -3});
  EXPECT_TRUE(sum.Equals(Vector3(1.5f, 2.25f, 0)));
  EXPECT_FALSE(call<bool>("Not", true));
  EXPECT_DOUBLE_EQ(call<double>("Third", 1.5), 0.5);
  call<void>("Nothing");
}

TEST_F(CallsTest, NativeCallsThroughInvokeWithBoxedResult) {
  scripting::DomainScope scope(domain());
  int a = 20, b = 22;
  // Each entry points at the argument's storage, so `a` and `b` must stay alive until the call
  // returns.
  void* args[] = {&a, &b};
  MonoObject* boxed = scripting::invoke(method("ScriptTests.Calls", "Add", 2), nullptr, args);
  EXPECT_EQ(*static_cast<int*>(mono_object_unbox(boxed)), 42);
}

TEST_F(CallsTest, ScriptsCallNativesWithEveryMarshalledKind) {
  struct Case {
    const char* probe;
    const char* expected;
  };
  // Most inputs are fixed in the script, and each probe returns its result as text. "Widen"
  // expects 3 * 2^32 = 12884901888, which a cut to 32 bits would turn into 0.
  const Case cases[] = {
      {"Twice", "42"},
      {"Widen", "12884901888"},
      {"Half", "2.5"},
      {"Negate", "True"},
      {"Greet", "hello w\u00f6rld \u263a"},
      {"Nulls", "True,False,True"},
      {"AddVectors", "(5.0, 7.0, 9.0)"},
      {"ScaleInPlace", "(2.0, 4.0, 6.0)"},
      {"Reversed", "3,2,1"},
      {"Words", "a|bb|ccc"},
      {"Doubled", "(0.0, 1.0, 0.0)"},
      {"Flags", "True,False,True"},
      {"NextLogType", "Error"},
      {"ApplyTwice", "11"},
      {"ApplyToText", "abab"},
      {"Combine", "(11.0, 22.0, 33.0)"},
      {"Objects", "made,<null>,made,True"},
  };
  for (const Case& c : cases) EXPECT_EQ(call<std::string>(c.probe), c.expected) << c.probe;
}

TEST_F(CallsTest, OneScriptObjectStandsForEachNativeObject) {
  engine::GameObject* native = engine::GameObject::Create("shared");
  EXPECT_EQ(call<std::string>("NameOf", native), "shared");
  // The same pointer is passed twice and must arrive as one script object, not as two wrappers.
  EXPECT_TRUE(call<bool>("Same", native, native));

  engine::GameObject* spawned = call<engine::GameObject*>("Spawn", std::string("spawned"));
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(engine::GameObject::Find("spawned"), spawned);
  EXPECT_TRUE(spawned->transform()->position().Equals(Vector3(1, 2, 3)));

  engine::Object::DestroyImmediate(native);
  // The cast gives the null a pointer type, from which the argument type is deduced. The script
  // receives null, not the object destroyed above.
  EXPECT_EQ(call<std::string>("NameOf", static_cast<engine::GameObject*>(nullptr)), "absent");
}

TEST_F(CallsTest, ScriptDelegatesBecomeNativeFunctions) {
  // Declared outside the block so that the function outlives the domain scope in which its
  // delegate was made.
  std::function<int(int)> times7;
  {
    scripting::DomainScope scope(domain());
    scripting::Thunk<MonoObject*(int)> make(method("ScriptTests.Calls", "Multiplier", 1));
    times7 = scripting::Marshal<std::function<int(int)>>::fromIcall(make.invokeStatic(7));
  }
  // Called from outside any domain scope: it enters its own.
  EXPECT_EQ(times7(6), 42);
  // A copy must go on reaching the same script delegate: 7 * 2 = 14.
  std::function<int(int)> copy = times7;
  EXPECT_EQ(copy(2), 14);
}

}  // namespace
}  // namespace script_tests
