#pragma once
// For script tests: call a static method of a script class by name and parameter count, and
// step frames until a condition holds.

#include <gtest/gtest.h>

#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"

namespace testing_support {

template <class R, class... A>
R callScriptStatic(scripting::Domain& domain, const char* className, const char* name, A... args) {
  scripting::DomainScope scope(domain);
  MonoClass* klass = domain.findClass(className);
  EXPECT_NE(klass, nullptr);
  scripting::Thunk<R(A...)> thunk(scripting::findMethod(klass, name, int(sizeof...(A))));
  return thunk.invokeStatic(args...);
}

// Steps until done() holds, at most maxFrames frames; fails the test if it never does.
template <class Step, class Condition>
void stepUntil(Step step, Condition done, int maxFrames = 60) {
  for (int i = 0; i < maxFrames && !done(); ++i) step();
  ASSERT_TRUE(done());
}

}  // namespace testing_support
