// abversion: writes the content version file "files.txt" of a folder of bundles, signed
// when given an Ed25519 private key ("openssl genpkey -algorithm ed25519 -out key.pem").
//   abversion <folder> <version> [--key <private key.pem>]
//   abversion --public-key <private key.pem>     prints the public key the module is given

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/crypto/signature.h"
#include "tools/abversion/version_writer.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: abversion <folder> <version> [--key <private key.pem>]\n"
               "       abversion --public-key <private key.pem>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--public-key") {
    std::ifstream in(argv[2], std::ios::binary);
    const std::string pem{std::istreambuf_iterator<char>(in), {}};
    auto key = engine::PublicKeyOfEd25519(pem);
    if (!key) {
      std::fprintf(stderr, "abversion: %s is not an Ed25519 private key\n", argv[2]);
      return 1;
    }
    std::printf("%s\n", key->c_str());
    return 0;
  }
  std::optional<std::string> key;
  if (argc == 5 && std::string(argv[3]) == "--key")
    key = argv[4];
  else if (argc != 3)
    return usage();
  std::string error;
  if (!abversion::WriteVersionFile(argv[1], argv[2], key, error)) {
    std::fprintf(stderr, "abversion: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
