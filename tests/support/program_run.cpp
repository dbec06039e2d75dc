#include "tests/support/program_run.h"

#include <unistd.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

ProgramRun runProgram(const std::string& command, const std::string& directory) {
  static std::atomic<int> counter{0};
  const auto errorsFile = std::filesystem::temp_directory_path() /
                          ("program-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".err");
  std::string line = "(" + command + ") 2>'" + errorsFile.string() + "'";
  if (!directory.empty()) line = "cd '" + directory + "' && " + line;
  ProgramRun run;
  FILE* pipe = ::popen(line.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errorsFile, std::ios::binary);
  run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::error_code ignored;
  std::filesystem::remove(errorsFile, ignored);
  return run;
}

}  // namespace testing_support
