#include "engine/platform/memory_stats.h"

#include <malloc.h>

namespace engine {

MemoryStats MemoryStats::Sample() {
  const struct mallinfo2 heap = mallinfo2();
  MemoryStats stats;
  // The main arena plus the blocks mapped on their own.
  stats.totalReserved = std::int64_t(heap.arena + heap.hblkhd);
  stats.totalUnusedReserved = std::int64_t(heap.fordblks);
  stats.totalAllocated = std::int64_t(heap.uordblks + heap.hblkhd);
  stats.allocatedForGraphics = 0;
  return stats;
}

}  // namespace engine
