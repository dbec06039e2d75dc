#pragma once
// A C# test game beside the bridge fixture: its assembly loaded into a fresh domain for each
// test, test mode off while the game runs, and the game class's static methods called by name.

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/shell/game_manager.h"
#include "scripting/runtime/domain.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_statics.h"

namespace testing_support {

class ScriptGameTest : public BridgeTest {
 protected:
  // assemblyPath: the built assembly; fileName: the name it loads under; gameClass: the class
  // whose static methods script() calls.
  ScriptGameTest(const char* assemblyPath, const char* fileName, const char* gameClass)
      : assemblyPath_(assemblyPath), fileName_(fileName), gameClass_(gameClass) {}

  void SetUp() override {
    BridgeTest::SetUp();
    Manager::GameManager::TEST = false;
    domain_ = scripting::Domain::create(gameClass_);
    domain_->loadAssembly(assemblyBytes(assemblyPath_), fileName_);
  }
  void TearDown() override {
    BridgeTest::TearDown();
    domain_.reset();
    Manager::GameManager::TEST = true;
  }

  template <class R, class... A>
  R script(const char* name, A... args) {
    return callScriptStatic<R>(*domain_, gameClass_.c_str(), name, args...);
  }
  std::string lines() { return script<std::string>("Lines"); }

  std::shared_ptr<scripting::Domain> domain_;

 private:
  // Read once per test binary.
  static const std::vector<char>& assemblyBytes(const std::string& path) {
    static std::map<std::string, std::vector<char>> read;
    auto found = read.find(path);
    if (found != read.end()) return found->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing " + path);
    return read[path] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string assemblyPath_, fileName_, gameClass_;
};

}  // namespace testing_support
