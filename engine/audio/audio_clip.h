#pragma once
// Sound data: interleaved float samples with a channel count and a sample rate, decoded
// from WAV, OGG or FLAC bytes with libsndfile.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  AudioClip(int frames, int channels, int frequency);

  // A silent clip in the current player's asset store; throws ArgumentException for a
  // length, channel count or rate that is not positive.
  static AudioClip* Create(const std::string& name, int frames, int channels, int frequency);
  // A clip decoded from a sound file's bytes, or null with the reason in error.
  static AudioClip* Decode(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

  // Sample frames (one sample per channel each).
  int samples() const { return frames_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  float length() const { return float(frames_) / float(frequency_); }

  // Copies samples from the frame offset on, as many as fit; false outside the clip.
  bool GetData(std::vector<float>& data, int offsetFrames) const;
  bool SetData(const std::vector<float>& data, int offsetFrames);
  const std::vector<float>& data() const { return data_; }

 private:
  int frames_;
  int channels_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace engine
