#pragma once
// Runs a program of the build as a user would from a shell, and keeps what it printed on
// each stream and its exit status.

#include <string>

namespace testing_support {

struct ProgramRun {
  int status = -1;     // the exit status; -1 when it did not exit by itself
  std::string output;  // standard output
  std::string errors;  // standard error
};

// `command` is a shell command line; it runs with /bin/sh in the current directory, or in
// `directory` when that is given.
ProgramRun runProgram(const std::string& command, const std::string& directory = "");

}  // namespace testing_support
