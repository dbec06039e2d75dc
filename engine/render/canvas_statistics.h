#pragma once
// What canvas drawing did in the current player since these counters were last zeroed.

namespace engine {

struct CanvasStatistics {
  long long drawCalls = 0;
  // Draw lists whose vertices were gathered and uploaded again.
  long long rebuilds = 0;
  // Textures whose pixels went to the GPU again (once per frame at most, however often the
  // pixels changed).
  long long textureUploads = 0;

  static CanvasStatistics& current();
};

}  // namespace engine
