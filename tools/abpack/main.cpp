// abpack: packs content bundles and their manifest from a description.
//   abpack <description.json> <source folder> <output folder> [<stamp file>]

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/abpack/packer.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: abpack <description.json> <source folder> <output folder> [<stamp file>]\n");
    return 2;
  }
  std::string error;
  if (!abpack::Pack(argv[1], argv[2], argv[3], error)) {
    std::fprintf(stderr, "abpack: %s\n", error.c_str());
    return 1;
  }
  if (argc == 5) std::ofstream(argv[4]) << "packed\n";
  return 0;
}
