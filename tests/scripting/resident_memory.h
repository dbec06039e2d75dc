#pragma once
// The process's resident memory, for the tests that check it stays flat.

#include <unistd.h>

#include <fstream>

namespace script_tests {

inline long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace script_tests
