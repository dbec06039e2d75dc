// The adaptors that let native code hold and call script objects: script enumerators as
// engine routines, and the by-name method table of MyAdaptor with its missing-method failure.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "scripting/adaptors/adapt_icomparable.h"
#include "scripting/adaptors/coroutine_adapter.h"
#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

// Drives script objects through their native adaptors and compares the calls that reach the script
// with an expected trace. The routine tests start enumerators from a script probe, step frames and
// read back a comma-separated log kept on the script side. The others wrap a script object
// directly and call the adaptor's methods, including cases where the script method is missing,
// returns the wrong kind of value or has lost its domain.
class AdaptorsTest : public ScriptTest {
 protected:
  template <class R, class... A>
  R probe(const char* name, A... args) {
    return callStatic<R>("ScriptTests.RoutineProbe", name, args...);
  }
  // A script object of the class, with the constructor of `argCount` int arguments.
  MonoObject* make(const char* className, int value = 0, int argCount = 0) {
    // Mono takes a value-type argument as a pointer to the value. There is one slot, so `argCount`
    // can only be 0 or 1; with 0 the slot goes unused.
    void* args[] = {&value};
    return scripting::construct(scriptClass(className), args, argCount);
  }
  std::shared_ptr<Adapt_IComparable::Adaptor> comparable(MonoObject* object) {
    return Adapt_IComparable::CreateCLRInstance(domainHandle(), object);
  }
};

TEST_F(AdaptorsTest, ScriptEnumeratorRunsAsARoutine) {
  engine::GameObject* host = engine::GameObject::Create("host");
  engine::Component* routines = probe<engine::Component*>("StartSteps", host);
  // No frame has been stepped yet, so the routine has already run to its first yield inside the
  // starting call.
  EXPECT_EQ(probe<std::string>("Log", routines), "start");
  step(0.25f);
  EXPECT_EQ(probe<std::string>("Log", routines), "start,frame");
  steps(12, 0.25f);
  EXPECT_EQ(probe<std::string>("Log", routines),
            "start,frame,waited,nested,nested done,after nested,nested,nested done,after started");
}

TEST_F(AdaptorsTest, ExplicitInterfaceFormsAndMissingMoveNext) {
  engine::GameObject* host = engine::GameObject::Create("host");
  engine::Component* routines = probe<engine::Component*>("StartSteps", host);
  // The first routine has to finish before the explicit one starts: both write to the same log,
  // and the search below needs the explicit entries side by side. The test above sees it done
  // after 13 such frames.
  steps(20, 0.25f);
  probe<void>("StartExplicit", routines);
  steps(4);
  std::string text = probe<std::string>("Log", routines);
  EXPECT_NE(text.find("move 1,current,move 2,current,move 3"), std::string::npos) << text;
  // The third MoveNext ends the routine, so the fourth frame must not call it again.
  EXPECT_EQ(text.find("move 4"), std::string::npos) << text;
  // Without a MoveNext it ends at once, without a failure.
  probe<void>("StartWithoutMoveNext", routines);
  steps(2);
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

TEST_F(AdaptorsTest, EnumeratorAdaptorForwardsEachOperation) {
  scripting::DomainScope scope(domain());
  MonoObject* logList = probe<MonoObject*>("NewLog");
  auto adaptor = CoroutineAdapter::CreateCLRInstance(domainHandle(), probe<MonoObject*>("MakeExplicit", logList));
  EXPECT_TRUE(adaptor->MoveNext());
  EXPECT_EQ(adaptor->get_Current(), nullptr);
  adaptor->Dispose();
  adaptor->Reset();
  EXPECT_TRUE(adaptor->MoveNext());
  // The second "move 1" shows that Reset reached the script: without it the count would have gone
  // on to 2.
  EXPECT_EQ(probe<std::string>("Joined", logList), "move 1,current,disposed,move 1");
  EXPECT_EQ(adaptor->ToString(), "ScriptTests.ExplicitEnumerator");

  auto named = CoroutineAdapter::CreateCLRInstance(domainHandle(), make("ScriptTests.Named"));
  EXPECT_EQ(named->ToString(), "a named enumerator");
  EXPECT_FALSE(named->MoveNext());
}

TEST_F(AdaptorsTest, ComparableAdaptorCallsTheScriptsCompareTo) {
  scripting::DomainScope scope(domain());
  MonoObject* low = make("ScriptTests.Ranked", 1, 1);
  MonoObject* high = make("ScriptTests.DerivedRanked", 5, 1);
  // The script returns the difference of the ranks: 1 - 5 = -4 here, and 5 - 1 = 4 the other way
  // round.
  EXPECT_EQ(comparable(low)->CompareTo(high), -4);
  // Found in the base class.
  EXPECT_EQ(comparable(high)->CompareTo(low), 4);
}

TEST_F(AdaptorsTest, MissingMethodFailsWithItsNameEveryTime) {
  scripting::DomainScope scope(domain());
  struct Case {
    const char* className;
    const char* message;
  };
  const Case cases[] = {
      {"ScriptTests.ExplicitComparable",
       "can't find the method: ScriptTests.ExplicitComparable.CompareTo:System.IComparable, paramCount=1"},
      {"ScriptTests.NotComparable", "can't find the method: ScriptTests.NotComparable.CompareTo:, paramCount=1"},
  };
  for (const Case& c : cases) {
    auto adaptor = comparable(make(c.className));
    // The second attempt goes through the same adaptor, so a failed lookup must report the same
    // message again and not only the first time.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        adaptor->CompareTo(nullptr);
        ADD_FAILURE() << "nothing thrown for " << c.className;
      } catch (const engine::Exception& e) {
        EXPECT_EQ(e.message(), c.message);
      }
    }
  }
}

TEST_F(AdaptorsTest, CompareToResultMustBeAnInt) {
  scripting::DomainScope scope(domain());
  // A result of the wrong type and a null result fail differently: the first as a bad cast, the
  // second as a null reference.
  EXPECT_THROW(comparable(make("ScriptTests.TextCompare"))->CompareTo(nullptr), engine::InvalidCastException);
  EXPECT_THROW(comparable(make("ScriptTests.NullCompare"))->CompareTo(nullptr), engine::NullReferenceException);
}

TEST_F(AdaptorsTest, ForwardedCallWithoutADomainIsANullFailure) {
  MonoObject* ranked = nullptr;
  {
    scripting::DomainScope scope(domain());
    ranked = make("ScriptTests.Ranked", 1, 1);
  }
  auto adaptor = comparable(ranked);
  // The scope above is closed before the unload, and the adaptor outlives the domain. The call
  // must then end in an engine exception instead of reaching the script object.
  domain().unload();
  EXPECT_THROW(adaptor->CompareTo(nullptr), engine::NullReferenceException);
}

}  // namespace
}  // namespace script_tests
