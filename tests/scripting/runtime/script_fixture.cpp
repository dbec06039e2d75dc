/*
 * Gives each test a script domain of its own: SetUp creates it and loads the test assembly, the
 * lookups resolve classes and methods in it by name, and TearDown lets it go. A lookup that misses
 * records a test failure and still returns null, so the calling code goes on with that null.
 */
#include "tests/scripting/runtime/script_fixture.h"

#include <fstream>
#include <iterator>

namespace script_tests {

std::vector<char> readAssembly(const std::string& relativePath) {
  std::string path = std::string(SCRIPT_TEST_ASSEMBLY_DIR) + "/" + relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing test assembly " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScriptTest::SetUp() {
  // Read from disk once per process; each new domain loads the assembly from these same bytes.
  static const std::vector<char> bytes = readAssembly("ScriptTests.dll");
  domain_ = scripting::Domain::create("script test");
  domain_->loadAssembly(bytes, "ScriptTests.dll");
}

void ScriptTest::TearDown() {
  // The engine is taken down while the domain still exists; the reset then drops the fixture's
  // share of it.
  EngineTest::TearDown();
  domain_.reset();
}

MonoClass* ScriptTest::scriptClass(const char* fullName) {
  MonoClass* klass = domain_->findClass(fullName);
  if (!klass) ADD_FAILURE() << "no class " << fullName;
  return klass;
}

MonoMethod* ScriptTest::method(const char* className, const char* name, int paramCount) {
  MonoMethod* found = scripting::findMethod(scriptClass(className), name, paramCount);
  if (!found) ADD_FAILURE() << "no method " << className << "." << name;
  return found;
}

}  // namespace script_tests
