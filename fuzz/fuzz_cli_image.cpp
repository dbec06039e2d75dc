// The structural check of a game-script assembly made before Mono sees its bytes: any bytes
// get an answer, never a crash.

#include <cstddef>
#include <cstdint>

#include "scripting/runtime/cli_image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  scripting::cliImageProblem(reinterpret_cast<const char*>(data), size);
  return 0;
}
