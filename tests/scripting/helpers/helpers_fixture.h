/*
 * Gives each test a running player and a fresh script domain, and lets it call static script
 * methods by class and method name. The assembly is read from disk once and its bytes are loaded
 * again into each new domain. On the way down the player ends before the domain does, so
 * script-backed objects don't outlast their runtime.
 */
#pragma once
// A bridge test with a domain that has loaded the helper scripts (HelperScripts.dll); script
// statics of HelperTests.<class> are called by name.

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripting/runtime/domain.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_statics.h"

namespace helpers_testing {

inline std::vector<char> helperAssembly() {
  std::ifstream in(HELPER_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + HELPER_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HelperScriptTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    static const std::vector<char> bytes = helperAssembly();
    domain_ = scripting::Domain::create("helper script test");
    domain_->loadAssembly(bytes, "HelperScripts.dll");
  }
  void TearDown() override {
    BridgeTest::TearDown();
    domain_.reset();
  }

  template <class R, class... A>
  R script(const char* className, const char* name, A... args) {
    // The joined name is kept in a local so that the pointer from c_str() stays valid for the
    // whole call.
    std::string full = std::string("HelperTests.") + className;
    return testing_support::callScriptStatic<R>(*domain_, full.c_str(), name, args...);
  }

  std::shared_ptr<scripting::Domain> domain_;
};

}  // namespace helpers_testing
