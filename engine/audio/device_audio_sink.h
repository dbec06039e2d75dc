#pragma once
// The output to the machine's sound device (SDL2 audio). Each pump tops the device's queue up
// to the latency in seconds, so the mixer still runs on the main thread and the device's own
// clock sets the pace. Opening fails on machines without a usable device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_sink.h"

namespace engine {

class DeviceAudioSink : public AudioSink {
 public:
  // Null, with *error set, when no device can be opened at this rate.
  static std::unique_ptr<DeviceAudioSink> Open(int sampleRate, float latencySeconds, std::string* error);
  ~DeviceAudioSink() override;

  void pump(AudioMixer& mixer, double seconds) override;

  // Frames waiting in the device's queue.
  int queuedFrames() const;
  std::int64_t framesMixed() const { return framesMixed_; }
  const std::string& driverName() const { return driver_; }

 private:
  DeviceAudioSink(std::uint32_t device, int latencyFrames, std::string driver);
  std::uint32_t device_;
  int latencyFrames_;
  std::string driver_;
  std::int64_t framesMixed_ = 0;
  std::vector<float> block_;
};

}  // namespace engine
