#pragma once
// Our mixer: adds the sound of every attached channel into stereo float frames at one output
// rate and clips the sum to -1..1. It runs on the main thread, pumped once per frame by the
// output sink, so channels are changed and rendered on the same thread.

#include <vector>

namespace engine {

class AudioChannel;

class AudioMixer {
 public:
  static constexpr int kOutputChannels = 2;

  explicit AudioMixer(int sampleRate);
  int sampleRate() const { return sampleRate_; }
  void setSampleRate(int sampleRate);

  void attach(AudioChannel* channel);
  void detach(AudioChannel* channel);
  std::size_t channelCount() const { return channels_.size(); }

  // Writes `frames` frames (frames × 2 interleaved samples) to `out`.
  void mix(float* out, int frames);

 private:
  int sampleRate_;
  std::vector<AudioChannel*> channels_;  // attach order
};

}  // namespace engine
