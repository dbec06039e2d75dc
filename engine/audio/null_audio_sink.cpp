#include "engine/audio/null_audio_sink.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace engine {

namespace {
constexpr int kBlockFrames = 4096;
constexpr int kStereo = AudioMixer::kOutputChannels;
// The most sound one pump mixes: a longer frame (a host that stalled, or a made-up frame
// time) hears its last second, and the rest is dropped, so that no frame costs more than
// this however long it was.
constexpr double kMaxPumpSeconds = 1.0;
}  // namespace

NullAudioSink::NullAudioSink(int sampleRate, float keepSeconds)
    : capacityFrames_(
          std::max<std::int64_t>(1, std::int64_t(std::ceil(double(std::max(keepSeconds, 0.0f)) * sampleRate)))) {
  ring_.assign(std::size_t(capacityFrames_) * kStereo, 0.0f);
  block_.resize(std::size_t(kBlockFrames) * kStereo);
}

void NullAudioSink::pump(AudioMixer& mixer, double seconds) {
  if (!(seconds > 0.0)) {
    lastPumpFrames_ = 0;
    return;
  }
  if (seconds > kMaxPumpSeconds) {
    seconds = kMaxPumpSeconds;
    owed_ = double(framesMixed_);  // what was owed and not mixed is dropped
  }
  // Rounding the running total, not each frame's share, keeps a frame time such as 0.01f
  // (a little under 10 ms) from losing a frame per pump, and nothing drifts.
  owed_ += seconds * double(mixer.sampleRate());
  std::int64_t total = std::llround(owed_) - framesMixed_;
  lastPumpFrames_ = int(std::min<std::int64_t>(total, INT32_MAX));
  while (total > 0) {
    int frames = int(std::min<std::int64_t>(total, kBlockFrames));
    mixer.mix(block_.data(), frames);
    keep(block_.data(), frames);
    framesMixed_ += frames;
    total -= frames;
  }
}

void NullAudioSink::keep(const float* samples, int frames) {
  for (int i = 0; i < frames; ++i) {
    std::size_t at = std::size_t(writeFrame_) * kStereo;
    ring_[at] = samples[2 * i];
    ring_[at + 1] = samples[2 * i + 1];
    writeFrame_ = (writeFrame_ + 1) % capacityFrames_;
  }
  keptFrames_ = std::min(capacityFrames_, keptFrames_ + frames);
}

std::vector<float> NullAudioSink::recent(std::int64_t frames) const {
  frames = std::clamp<std::int64_t>(frames, 0, keptFrames_);
  std::vector<float> out;
  out.reserve(std::size_t(frames) * kStereo);
  // Adding the capacity keeps the start from going negative: capacity 5, write position 2 and 4
  // frames give 3, so frames 3, 4, 0, 1 are read.
  std::int64_t start = (writeFrame_ - frames + capacityFrames_) % capacityFrames_;
  for (std::int64_t i = 0; i < frames; ++i) {
    std::size_t at = std::size_t((start + i) % capacityFrames_) * kStereo;
    out.push_back(ring_[at]);
    out.push_back(ring_[at + 1]);
  }
  return out;
}

void NullAudioSink::clearRecording() {
  // The pacing totals stay, so the next pump still mixes the right amount.
  keptFrames_ = 0;
  writeFrame_ = 0;
}

}  // namespace engine
