/*
 * Owns a player's mixer and its output sink, and lets the sink pull from the mixer on each frame
 * pump. configure leaves some sink in place whether or not a device opens, so pump uses sink_
 * unchecked. The default settings are shared by all players, and a lock guards them.
 */
#include "engine/audio/audio_system.h"

#include <mutex>

#include "engine/audio/device_audio_sink.h"
#include "engine/audio/null_audio_sink.h"
#include "engine/core/debug.h"

namespace engine {

namespace {
std::mutex defaultsLock;
AudioSettings defaults;
}  // namespace

AudioSystem::AudioSystem(Player& player)
    : player_(player), mixer_(std::make_shared<AudioMixer>(DefaultSettings().sampleRate)) {
  configure(DefaultSettings());
  pump_ = player_.addFramePump([this] { pump(); });
}

// The pump callback captures this, so it is removed before the members are destroyed.
AudioSystem::~AudioSystem() { player_.removeFramePump(pump_); }

AudioSystem& AudioSystem::current() { return Player::current().service<AudioSystem>(); }

void AudioSystem::SetDefaultSettings(const AudioSettings& settings) {
  std::lock_guard lock(defaultsLock);
  defaults = settings;
}

AudioSettings AudioSystem::DefaultSettings() {
  std::lock_guard lock(defaultsLock);
  return defaults;
}

void AudioSystem::configure(const AudioSettings& settings) {
  // A rate that is not positive throws here, before the settings or the sink change.
  mixer_->setSampleRate(settings.sampleRate);
  settings_ = settings;
  sink_.reset();
  if (settings.output == AudioSettings::Output::Device) {
    std::string error;
    sink_ = DeviceAudioSink::Open(settings.sampleRate, settings.deviceLatencySeconds, &error);
    if (!sink_) {
      Debug::LogWarning("Audio plays to no device (" + error + ").");
      // settings() then reports the output in use, not the one asked for.
      settings_.output = AudioSettings::Output::Null;
    }
  }
  if (!sink_) sink_ = std::make_unique<NullAudioSink>(settings.sampleRate, settings.recordSeconds);
}

NullAudioSink* AudioSystem::nullSink() const { return dynamic_cast<NullAudioSink*>(sink_.get()); }

DeviceAudioSink* AudioSystem::deviceSink() const { return dynamic_cast<DeviceAudioSink*>(sink_.get()); }

void AudioSystem::pump() { sink_->pump(*mixer_, player_.unscaledDeltaTime()); }

}  // namespace engine
