#pragma once
// The output for machines without sound and for tests: it pulls exactly the frame time's
// worth of sound from the mixer each pump (at most one second: the rest of a longer frame
// is dropped) and keeps the most recent seconds of it, so that what would have been heard
// can be read back.

#include <cstdint>
#include <vector>

#include "engine/audio/audio_sink.h"

namespace engine {

class NullAudioSink : public AudioSink {
 public:
  NullAudioSink(int sampleRate, float keepSeconds);

  void pump(AudioMixer& mixer, double seconds) override;

  // Every frame mixed so far.
  std::int64_t framesMixed() const { return framesMixed_; }
  // Frames mixed by the last pump.
  int lastPumpFrames() const { return lastPumpFrames_; }
  // The most recent `frames` frames kept (fewer when fewer are kept), oldest first, as
  // interleaved stereo samples.
  std::vector<float> recent(std::int64_t frames) const;
  // Everything kept, oldest first.
  std::vector<float> recorded() const { return recent(keptFrames_); }
  void clearRecording();

 private:
  void keep(const float* samples, int frames);

  std::vector<float> ring_;  // capacity × 2 samples
  std::int64_t capacityFrames_;
  std::int64_t writeFrame_ = 0;  // next ring frame to write
  std::int64_t keptFrames_ = 0;
  std::int64_t framesMixed_ = 0;
  int lastPumpFrames_ = 0;
  double owed_ = 0.0;  // frames owed since the start: the pumped seconds × the rate
  std::vector<float> block_;
};

}  // namespace engine
