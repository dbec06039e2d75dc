#pragma once
// The errors the framework's collections raise, worded as the managed lists word them.

#include <string>

#include "engine/core/exception.h"

namespace kyFramework {

[[noreturn]] inline void throwIndexOutOfRange() {
  throw engine::ArgumentOutOfRangeException(
      "Index was out of range. Must be non-negative and less than the size of the collection.",
      engine::ParamName("index"));
}

[[noreturn]] inline void throwNullArgument(const char* parameter) {
  throw engine::ArgumentNullException(engine::ParamName(parameter));
}

}  // namespace kyFramework
