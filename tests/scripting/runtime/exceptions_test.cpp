// Failures both ways: script exceptions reach native callers with the script's type,
// message and stack text; native failures reach scripts as the managed exceptions they name.
#include <gtest/gtest.h>

#include <string>

#include "scripting/runtime/managed_exception.h"
#include "tests/scripting/runtime/script_fixture.h"
#include "tests/scripting/runtime/test_natives.h"

namespace script_tests {
namespace {

// These tests send failures across the boundary between script and native code and check what
// arrives on the other side. The inherited call helper enters the domain, finds the method and
// invokes its thunk, and a failure that the script leaves uncaught surfaces as
// engine::ScriptException. Tests that use Mono classes or construct objects directly open a
// DomainScope themselves. The native half of the failures is fail() in test_natives.cpp, so its
// kinds and texts must change together with the expectations here.
class ExceptionsTest : public ScriptTest {};

TEST_F(ExceptionsTest, ScriptExceptionCarriesTypeMessageAndStack) {
  try {
    // The std::string is spelled out because call deduces the thunk's parameter types from its
    // arguments; a bare literal would deduce const char*.
    call<void>("Throw", std::string("script says no"));
    FAIL() << "nothing thrown";
  } catch (const engine::ScriptException& e) {
    EXPECT_STREQ(e.typeName(), "System.InvalidOperationException");
    EXPECT_EQ(e.message(), "script says no");
    EXPECT_NE(e.stackTrace().find("ScriptTests.Calls.Throw"), std::string::npos) << e.stackTrace();
  }
  try {
    call<void>("ThrowDeep");
    FAIL() << "nothing thrown";
  } catch (const engine::ScriptException& e) {
    EXPECT_STREQ(e.typeName(), "ScriptTests.ScriptError");
    EXPECT_EQ(e.message(), "deep");
    std::string stack = e.stackTrace();
    // Positions in the stack text stand for frame order: Level2 has to be listed ahead of Level1.
    auto level2 = stack.find("Level2");
    auto level1 = stack.find("Level1");
    EXPECT_NE(level2, std::string::npos) << stack;
    EXPECT_LT(level2, level1) << stack;
  }
}

TEST_F(ExceptionsTest, NativeFailuresReachScriptsAsManagedExceptions) {
  struct Case {
    const char* kind;
    const char* expected;
  };
  // The expected text is the managed type, a colon and the message, with a named parameter on a
  // second line. "other" matches no branch of fail(), so it ends in throw 42, which carries no
  // message and arrives under a general text.
  const Case cases[] = {
      {"argument", "System.ArgumentException:bad argument"},
      {"null", "System.ArgumentNullException:Value cannot be null.\nParameter name: value"},
      {"named", "System.ArgumentException:bad key\nParameter name: key"},
      {"range", "System.ArgumentOutOfRangeException:Index was out of range.\nParameter name: index"},
      {"key", "System.Collections.Generic.KeyNotFoundException:no such key"},
      {"destroyed", "Engine.MissingReferenceException:gone"},
      {"std", "System.Exception:plain failure"},
      {"other", "System.Exception:an unknown native failure"},
  };
  for (const Case& c : cases) EXPECT_EQ(call<std::string>("Failure", std::string(c.kind)), c.expected) << c.kind;
}

TEST_F(ExceptionsTest, ANativeArgumentFailureKeepsTheParameterItNames) {
  struct Case {
    const char* kind;
    const char* paramName;
  };
  // "argument" is thrown without a ParamName, and "null" is the text expected for that absence.
  const Case cases[] = {{"null", "value"}, {"named", "key"}, {"range", "index"}, {"argument", "null"}};
  for (const Case& c : cases) EXPECT_EQ(call<std::string>("ParamNameOf", std::string(c.kind)), c.paramName) << c.kind;
}

TEST_F(ExceptionsTest, ScriptExceptionPassesThroughNativeFramesAndUnwindsThem) {
  // The counter belongs to the whole process and is not reset between tests, so only the
  // difference counts: from 3 it must go to 4, for the one Sentinel in callThroughNative.
  int before = destructorsRun();
  EXPECT_EQ(call<std::string>("ThroughNative"), "caught inner");
  EXPECT_EQ(destructorsRun(), before + 1);
}

TEST_F(ExceptionsTest, DestroyedObjectsAreAbsentAndThrowWhenUsed) {
  EXPECT_EQ(call<std::string>("UseDestroyed"),
            "True:The object of type 'GameObject' has been destroyed but you are still trying to access it.");
}

TEST_F(ExceptionsTest, MethodLookupWalksBaseClassesAndMissesCleanly) {
  scripting::DomainScope scope(domain());
  MonoClass* derived = scriptClass("ScriptTests.Derived");
  // Mono's own lookup searches just the class it is given, so the null here proves that the next
  // lookup had to climb to the base.
  EXPECT_EQ(mono_class_get_method_from_name(derived, "Inherited", 0), nullptr);
  MonoMethod* inherited = scripting::findMethod(derived, "Inherited", 0);
  ASSERT_NE(inherited, nullptr);
  EXPECT_EQ(scripting::Thunk<std::string()>(inherited).invokeStatic(), "from base");
  EXPECT_EQ(scripting::findMethod(derived, "Nowhere", 0), nullptr);
  // The parameter count is part of the match: Who exists, but with no parameters.
  EXPECT_EQ(scripting::findMethod(derived, "Who", 3), nullptr);

  // Virtual resolution: the base's method, resolved on the object, runs the override.
  MonoObject* object = scripting::construct(derived);
  MonoMethod* baseWho = scripting::findMethod(scriptClass("ScriptTests.Base"), "Who", 0);
  EXPECT_EQ(scripting::Thunk<std::string()>(scripting::virtualOf(object, baseWho))(object), "derived");
}

TEST_F(ExceptionsTest, ThrowingConstructorIsAScriptException) {
  scripting::DomainScope scope(domain());
  try {
    scripting::construct(scriptClass("ScriptTests.ThrowingConstructor"));
    FAIL() << "nothing thrown";
  } catch (const engine::ScriptException& e) {
    // The type expected is that of the constructor's own exception, not of a wrapper around it.
    EXPECT_STREQ(e.typeName(), "System.ArgumentException");
    EXPECT_EQ(e.message(), "refused");
  }
}

}  // namespace
}  // namespace script_tests
