#pragma once
// A fresh engine player and a fresh script domain with the test scripts (ScriptTests.dll)
// loaded, per test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scripting/binding/binding.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/support/engine_fixture.h"

namespace script_tests {

std::vector<char> readAssembly(const std::string& relativePath);

class ScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  scripting::Domain& domain() { return *domain_; }
  std::shared_ptr<scripting::Domain>& domainHandle() { return domain_; }
  MonoClass* scriptClass(const char* fullName);
  MonoMethod* method(const char* className, const char* name, int paramCount);
  // A static method of a script class, through its thunk, inside the domain.
  template <class R, class... A>
  R callStatic(const char* className, const char* name, A... args) {
    scripting::DomainScope scope(domain());
    scripting::Thunk<R(A...)> thunk(method(className, name, sizeof...(A)));
    return thunk.invokeStatic(args...);
  }
  // One of ScriptTests.Calls.
  template <class R, class... A>
  R call(const char* name, A... args) {
    return callStatic<R>("ScriptTests.Calls", name, args...);
  }

 private:
  std::shared_ptr<scripting::Domain> domain_;
};

}  // namespace script_tests
