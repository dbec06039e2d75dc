#pragma once
// The sound of one audio source as the mixer renders it: the source's own clip, played from
// the start once or looped, and the one-shot clips played over it, each at the source's
// volume. Clips of any rate are resampled to the output rate (linear interpolation); mono
// clips sound on both sides, and clips of more than two channels give their first two.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace engine {

class AudioChannel {
 public:
  AudioClip* clip() const { return main_.clip.tryGet(); }
  // A new clip stops the source's own sound (one-shots go on).
  void setClip(AudioClip* clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  // The clip from its start, also when it was playing; nothing without a clip.
  void play();
  // The clip once over whatever plays, at volume × volumeScale.
  void playOneShot(AudioClip* clip, float volumeScale);
  // Ends the source's own sound and every one-shot.
  void stop();
  bool isPlaying() const { return playing_ || !oneShots_.empty(); }
  // Seconds into the source's own clip.
  float time() const;

  // Adds the next `frames` output frames (stereo, interleaved) at `rate` to `out`. A voice
  // whose clip was destroyed falls silent.
  void render(float* out, int frames, int rate);

 private:
  struct Voice {
    Ref<AudioClip> clip;
    double position = 0.0;  // in clip frames
    float scale = 1.0f;
  };
  // False once the voice has played to its end.
  static bool renderVoice(Voice& voice, bool loop, float gain, float* out, int frames, int rate);

  Voice main_;
  bool playing_ = false;
  float volume_ = 1.0f;
  bool loop_ = false;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
