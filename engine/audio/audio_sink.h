#pragma once
// Where the mixed sound goes. The audio system pumps its sink once per frame with the frame's
// real (unscaled) duration; the sink decides how many frames to pull from the mixer.

namespace engine {

class AudioMixer;

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void pump(AudioMixer& mixer, double seconds) = 0;
};

}  // namespace engine
