/*
 * Ties the component's own channel to the current player's mixer from construction until
 * destruction, and starts playback only while the component is active and enabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"

namespace engine {

AudioSource::AudioSource() {
  AudioSystem& audio = AudioSystem::current();
  audio.mixer().attach(&channel_);
  mixer_ = audio.mixerHandle();
}

AudioSource::~AudioSource() { leaveMixer(); }

void AudioSource::leaveMixer() {
  // The mixer holds a bare pointer to channel_, so this must run before the channel goes. A mixer
  // already gone is skipped, and after the reset a second call does nothing.
  if (auto mixer = mixer_.lock()) mixer->detach(&channel_);
  mixer_.reset();
}

bool AudioSource::canPlay() const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("The audio source on \"" + name() + "\" is not active and enabled; it does not play.");
  return false;
}

void AudioSource::Play() {
  if (canPlay()) channel_.play();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (canPlay()) channel_.playOneShot(clip, volumeScale);
}

void AudioSource::OnDisable() { channel_.stop(); }

void AudioSource::OnDestroy() {
  channel_.stop();
  leaveMixer();
}

}  // namespace engine
