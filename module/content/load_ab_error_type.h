#pragma once
// The kinds of the host load-error report "uop_load_error".

#include <cstdint>

enum class LoadABErrorTypeEnum : std::int32_t {
  NotExistOrBreak = 0,  // a bundle file failed to load and the manifest lists the bundle
  Analysis = 1,         // a loaded bundle has no asset of the requested name and type
  Unnecessary = 2,      // a bundle file failed to load and no manifest lists it
};
