#pragma once
// Compares a played text with its golden file beside the tests, naming the first line that
// differs; with BILLIARDS_WRITE_GOLDEN set it writes the file instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace billiards_test {

inline void expectGolden(const std::string& name, const std::string& played) {
  const std::string path = std::string(BILLIARDS_GOLDEN_DIR) + "/" + name + ".txt";
  if (std::getenv("BILLIARDS_WRITE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << played;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << path << " (BILLIARDS_WRITE_GOLDEN=1 writes it)";
  std::stringstream golden;
  golden << file.rdbuf();
  if (golden.str() == played) return;
  std::istringstream a(golden.str()), b(played);
  std::string expected, actual;
  int line = 1;
  while (std::getline(a, expected) && std::getline(b, actual) && expected == actual) ++line;
  ADD_FAILURE() << name << " differs from " << path << " at line " << line << "\n  golden: " << expected
                << "\n  played: " << actual;
}

}  // namespace billiards_test
