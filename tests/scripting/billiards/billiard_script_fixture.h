/*
 * Runs C# cases in a script domain made anew for each test and returns their text for comparison
 * with native results. Doubles are compared through bits(), so a difference in the last place
 * shows. The domain is created after the engine is up and dropped before it goes down.
 */
#pragma once
// A fresh script domain with BilliardScripts.dll loaded, and the cases' text helpers: each
// script case is a static method of BilliardTests.BilliardScript returning what it saw.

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

#include "engine/math/double3.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/support/engine_fixture.h"

namespace billiard_script_test {

inline std::vector<char> scriptAssembly() {
  std::ifstream in(BILLIARD_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + BILLIARD_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the bit pattern in hex without leading zeros: 1.0 is 3ff0000000000000 and 0.0 is 0, while
// -0.0 differs from 0.0.
inline std::string bits(double value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}
inline std::string bits(const engine::double3& v) { return bits(v.x) + "," + bits(v.y) + "," + bits(v.z); }

class BilliardScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Static, so the file is read once per process and shared by the domains.
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("billiard script test");
    domain_->loadAssembly(bytes, "BilliardScripts.dll");
  }
  void TearDown() override {
    domain_.reset();
    EngineTest::TearDown();
  }

  std::string script(const char* name) {
    // The domain must stay current for the lookup as well as the call.
    scripting::DomainScope scope(*domain_);
    MonoClass* klass = domain_->findClass("BilliardTests.BilliardScript");
    EXPECT_NE(klass, nullptr);
    scripting::Thunk<std::string()> thunk(scripting::findMethod(klass, name, 0));
    return thunk.invokeStatic();
  }

  std::shared_ptr<scripting::Domain> domain_;
};

}  // namespace billiard_script_test
