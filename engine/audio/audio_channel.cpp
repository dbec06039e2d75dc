/*
 * Mixes one source's clips into a stereo block. render adds the main voice and then the one-shots
 * to the buffer, each through renderVoice, which moves the voice on and returns false at its end
 * or when its clip is gone. Positions count clip frames and carry over from block to block.
 */
#include "engine/audio/audio_channel.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioChannel::setClip(AudioClip* clip) {
  main_.clip = Ref<AudioClip>(clip);
  main_.position = 0.0;
  playing_ = false;
}

// NaN is caught separately because clamp would let it through.
void AudioChannel::setVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioChannel::play() {
  main_.position = 0.0;
  playing_ = main_.clip.alive();
}

void AudioChannel::playOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) return;
  Voice voice;
  voice.clip = Ref<AudioClip>(clip);
  // There is no upper bound: a scale of 2 at volume 0.5 gives a gain of 1.
  voice.scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  oneShots_.push_back(std::move(voice));
}

void AudioChannel::stop() {
  playing_ = false;
  main_.position = 0.0;
  oneShots_.clear();
}

float AudioChannel::time() const {
  AudioClip* clip = main_.clip.tryGet();
  return clip ? float(main_.position / clip->frequency()) : 0.0f;
}

void AudioChannel::render(float* out, int frames, int rate) {
  if (playing_ && !renderVoice(main_, loop_, volume_, out, frames, rate)) {
    playing_ = false;
    main_.position = 0.0;
  }
  // The volume is read for each block, so a change also reaches one-shots already sounding.
  std::erase_if(oneShots_,
                [&](Voice& voice) { return !renderVoice(voice, false, volume_ * voice.scale, out, frames, rate); });
}

bool AudioChannel::renderVoice(Voice& voice, bool loop, float gain, float* out, int frames, int rate) {
  AudioClip* clip = voice.clip.tryGet();
  if (!clip) return false;
  const std::vector<float>& data = clip->data();
  const int channels = clip->channels();
  const long long length = std::min<long long>(clip->samples(), (long long)(data.size()) / channels);
  if (length <= 0) return false;
  // Clip frames per output frame: a 22050 Hz clip at a 44100 Hz output moves by 0.5.
  const double step = double(clip->frequency()) / double(rate);
  const int right = channels > 1 ? 1 : 0;
  auto sample = [&](long long frame, int channel) { return data[std::size_t(frame * channels + channel)]; };
  double position = voice.position;
  for (int i = 0; i < frames; ++i) {
    if (position >= double(length)) {
      if (!loop) {
        voice.position = position;
        return false;
      }
      position = std::fmod(position, double(length));
    }
    long long at = (long long)(position);
    float fraction = float(position - double(at));
    // The last frame blends into frame 0 when looping and holds itself otherwise.
    long long next = at + 1 < length ? at + 1 : (loop ? 0 : at);
    float left = sample(at, 0), rightSample = sample(at, right);
    if (fraction != 0.0f) {
      left += (sample(next, 0) - left) * fraction;
      rightSample += (sample(next, right) - rightSample) * fraction;
    }
    out[2 * i] += left * gain;
    out[2 * i + 1] += rightSample * gain;
    position += step;
  }
  // Tested again so that a voice ending exactly with the block is reported now, not one block
  // later.
  if (position >= double(length)) {
    if (!loop) {
      voice.position = position;
      return false;
    }
    position = std::fmod(position, double(length));
  }
  voice.position = position;
  return true;
}

}  // namespace engine
