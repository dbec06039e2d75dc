#pragma once
// The audio of one player: our mixer and the output it feeds, pumped at the start of every
// frame. The output is a setting: the null sink (the default: it records what it mixes) or
// the machine's sound device, which falls back to the null sink with a warning where the
// machine has none.

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_sink.h"
#include "engine/core/player.h"

namespace engine {

class NullAudioSink;
class DeviceAudioSink;

struct AudioSettings {
  enum class Output { Null, Device };
  Output output = Output::Null;
  int sampleRate = 48000;
  float deviceLatencySeconds = 0.06f;  // sound queued ahead on the device
  float recordSeconds = 10.0f;         // how much the null sink keeps
};

class AudioSystem : public PlayerService {
 public:
  // Made with the default settings on first use.
  explicit AudioSystem(Player& player);
  ~AudioSystem() override;

  // The audio of the current player.
  static AudioSystem& current();
  // The settings new players' audio starts with.
  static void SetDefaultSettings(const AudioSettings& settings);
  static AudioSettings DefaultSettings();

  // Applies new settings now: a new output (the old one is closed) and the mixer's rate.
  void configure(const AudioSettings& settings);
  const AudioSettings& settings() const { return settings_; }

  AudioMixer& mixer() { return *mixer_; }
  // For sources, which may outlive the audio during the player's tear-down.
  std::weak_ptr<AudioMixer> mixerHandle() const { return mixer_; }
  // The null sink when it is the output, else null.
  NullAudioSink* nullSink() const;
  // The device sink when it is the output, else null.
  DeviceAudioSink* deviceSink() const;

 private:
  void pump();

  Player& player_;
  Player::PumpId pump_ = 0;
  AudioSettings settings_;
  std::shared_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioSink> sink_;
};

}  // namespace engine
