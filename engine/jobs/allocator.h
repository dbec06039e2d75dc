#pragma once
// The label a native buffer is made with: how long its memory is meant to live. Every kind
// is backed by the same heap here; the label is kept so that code can say its intent and
// check what it was given.

#include <cstdint>

namespace engine {

enum class Allocator : std::int32_t {
  Invalid = 0,
  None = 1,
  Temp = 2,        // within one frame
  TempJob = 3,     // for the life of a job, a few frames at most
  Persistent = 4,  // until disposed
};

}  // namespace engine
