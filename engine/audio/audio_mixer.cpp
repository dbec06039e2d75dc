/*
 * Clears a stereo buffer, has each attached channel add its sound in attach order, and clamps the
 * sum; channels are plain pointers it doesn't own, so each must be detached before it is freed.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/audio_channel.h"
#include "engine/core/exception.h"

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(0) { setSampleRate(sampleRate); }

void AudioMixer::setSampleRate(int sampleRate) {
  if (sampleRate <= 0) throw ArgumentException("The output sample rate must be positive.");
  sampleRate_ = sampleRate;
}

void AudioMixer::attach(AudioChannel* channel) {
  if (channel && std::find(channels_.begin(), channels_.end(), channel) == channels_.end())
    channels_.push_back(channel);
}

void AudioMixer::detach(AudioChannel* channel) { std::erase(channels_, channel); }

void AudioMixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + std::size_t(frames) * kOutputChannels, 0.0f);
  for (AudioChannel* channel : channels_) channel->render(out, frames, sampleRate_);
  // Clamping waits until the channels are summed: 0.7 and 0.6 make 1.3, which becomes 1.0.
  for (float* p = out; p != out + std::size_t(frames) * kOutputChannels; ++p) *p = std::clamp(*p, -1.0f, 1.0f);
}

}  // namespace engine
