#pragma once
// The engine's memory figures for memory reports: what the native heap has reserved from the
// system, how much of that is unused, how much is allocated, and what the graphics driver
// holds (nothing while the engine runs headless).

#include <cstdint>

namespace engine {

struct MemoryStats {
  std::int64_t totalReserved = 0;
  std::int64_t totalUnusedReserved = 0;
  std::int64_t totalAllocated = 0;
  std::int64_t allocatedForGraphics = 0;

  static MemoryStats Sample();
};

}  // namespace engine
