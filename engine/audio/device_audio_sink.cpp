/*
 * Feeds mixed sound to an SDL device by queueing it, without a callback. Open starts the SDL audio
 * subsystem, opens the device and works out the target queue length in frames; each pump then
 * mixes just what the queue lacks. The sink holds both the device and one subsystem start, and its
 * destructor gives both back.
 */
#include "engine/audio/device_audio_sink.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace engine {

namespace {
constexpr int kStereo = AudioMixer::kOutputChannels;
constexpr int kBytesPerFrame = kStereo * int(sizeof(float));
}  // namespace

std::unique_ptr<DeviceAudioSink> DeviceAudioSink::Open(int sampleRate, float latencySeconds, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio driver: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kStereo;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec obtained{};
  // Changes are not allowed: SDL converts to whatever the device takes.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    if (error) *error = std::string("no audio device: ") + SDL_GetError();
    // Balances the successful start above, since no sink exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // 0.06 s at 48000 Hz gives 2880 frames. A negative latency counts as zero, and the target is at
  // least one frame.
  int latencyFrames = std::max(1, int(std::lround(double(std::max(latencySeconds, 0.0f)) * sampleRate)));
  std::unique_ptr<DeviceAudioSink> sink(new DeviceAudioSink(device, latencyFrames, driver ? driver : ""));
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(device, 0);
  return sink;
}

DeviceAudioSink::DeviceAudioSink(std::uint32_t device, int latencyFrames, std::string driver)
    : device_(device), latencyFrames_(latencyFrames), driver_(std::move(driver)) {}

DeviceAudioSink::~DeviceAudioSink() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int DeviceAudioSink::queuedFrames() const { return int(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame); }

void DeviceAudioSink::pump(AudioMixer& mixer, double /*seconds*/) {
  // With a target of 2880 and 2000 frames still queued, 880 are mixed; a full queue mixes nothing.
  int wanted = latencyFrames_ - queuedFrames();
  if (wanted <= 0) return;
  block_.resize(std::size_t(wanted) * kStereo);
  mixer.mix(block_.data(), wanted);
  SDL_QueueAudio(device_, block_.data(), std::uint32_t(wanted) * kBytesPerFrame);
  framesMixed_ += wanted;
}

}  // namespace engine
