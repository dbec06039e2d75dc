#pragma once
// Natives the runtime tests' scripts call (ScriptTests.Natives), bound as an extension unit,
// and what they leave behind for the tests to check.

#include <functional>

namespace script_tests {

// Locals destroyed in native frames that a script exception passed through.
int& destructorsRun();
// A script function kept by native code across calls.
std::function<int(int)>& storedFunction();

}  // namespace script_tests
