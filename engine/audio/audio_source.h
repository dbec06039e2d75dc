#pragma once
// A component that plays sound through the mixer of its player's audio: its clip, at its
// volume, once or looped, and one-shot clips over whatever it plays. It falls silent when it
// stops being active and enabled, and leaves the mixer when destroyed.

#include <memory>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioMixer;

class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  AudioClip* clip() const { return channel_.clip(); }
  // A new clip stops what the source's own clip was playing.
  void setClip(AudioClip* clip) { channel_.setClip(clip); }
  float volume() const { return channel_.volume(); }
  void setVolume(float volume) { channel_.setVolume(volume); }  // clamped to 0..1
  bool loop() const { return channel_.loop(); }
  void setLoop(bool loop) { channel_.setLoop(loop); }

  // Plays the clip from its start (also when it was playing). A source that is not active
  // and enabled does not play.
  void Play();
  // Plays the clip once over whatever the source plays, at volume × volumeScale; a null
  // clip plays nothing.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  // Ends the clip and every one-shot.
  void Stop() { channel_.stop(); }
  bool isPlaying() const { return channel_.isPlaying(); }
  // Seconds into the clip.
  float time() const { return channel_.time(); }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool canPlay() const;
  void leaveMixer();
  AudioChannel channel_;
  std::weak_ptr<AudioMixer> mixer_;
};

}  // namespace engine
