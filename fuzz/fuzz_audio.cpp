// Audio clip decoding of outside bytes (WAV, OGG, FLAC through libsndfile), as a bundle's
// audio asset is decoded.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/core/player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the engine logs about refused input would only slow the run down.
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  static engine::Player* player = new engine::Player();
  std::string error;
  if (engine::AudioClip* clip = engine::AudioClip::Decode(data, size, &error)) engine::Object::DestroyImmediate(clip);
  // The frame's end lets go of what was destroyed in it.
  player->step(0.0f);
  return 0;
}
