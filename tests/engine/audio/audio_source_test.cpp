// The audio source over our mixer, read back from the null sink. The output runs at 1000
// frames a second and frames last 10 ms, so every step mixes 10 frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/device_audio_sink.h"
#include "engine/audio/null_audio_sink.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// At the 1000 frames a second set in SetUp, 0.01 s is exactly 10 frames, so the expected lists can
// be written out sample by sample.
constexpr float kFrame = 0.01f;

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::AudioSettings settings;
    settings.sampleRate = 1000;
    audio().configure(settings);
  }

  engine::AudioSystem& audio() { return engine::AudioSystem::current(); }
  // The null sink is dereferenced unchecked, so the tests of this class need settings in SetUp
  // that keep the output on it.
  engine::NullAudioSink& sink() { return *audio().nullSink(); }

  // A clip whose frames are the given samples (interleaved when stereo).
  AudioClip* Clip(const std::vector<float>& samples, int channels = 1, int rate = 1000) {
    // The division turns samples into frames: six stereo samples make three frames. A sample count
    // that is not a multiple of `channels` would leave a remainder outside the clip's length.
    AudioClip* clip = AudioClip::Create("clip", int(samples.size()) / channels, channels, rate);
    clip->SetData(samples, 0);
    return clip;
  }
  AudioClip* Constant(float value, int frames) { return Clip(std::vector<float>(std::size_t(frames), value)); }
  AudioSource* Source(const char* name = "source") {
    return engine::GameObject::Create(name)->AddComponent<AudioSource>();
  }
  // The left samples the last step mixed.
  std::vector<float> LastLeft() {
    // The sink hands back interleaved left and right samples, so the 10 frames of a step come as
    // 20 floats and the even indices are the left ones. Call this after step(), because it asks
    // for as many frames as the latest pump mixed.
    std::vector<float> both = sink().recent(sink().lastPumpFrames());
    std::vector<float> left;
    for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
  }
};

// The sizes are compared first, which keeps the indexing below in bounds. The absolute tolerance
// of 1e-6 absorbs float rounding in sums such as 0.5 × 0.4 + 0.25.
MATCHER_P(SamplesNear, expected, "") {
  if (arg.size() != expected.size()) return false;
  for (std::size_t i = 0; i < arg.size(); ++i)
    if (std::abs(arg[i] - expected[i]) > 1e-6f) return false;
  return true;
}

TEST_F(AudioSourceTest, SourcesAreMixedAtTheirVolumes) {
  AudioSource* music = Source("music");
  // A mono clip sounds equally on both sides: 0.5 × 0.4 gives 0.2 left and right. The stereo
  // effect adds 0.25 on the left and -0.25 on the right, hence 0.45 and -0.05.
  music->setClip(Constant(0.5f, 100));
  music->setVolume(0.4f);
  music->setLoop(true);
  music->Play();
  AudioSource* effect = Source("effect");
  effect->setClip(Clip({0.25f, -0.25f, 0.25f, -0.25f, 0.25f, -0.25f}, 2));
  effect->Play();
  step(kFrame);

  ASSERT_EQ(sink().lastPumpFrames(), 10);
  std::vector<float> mixed = sink().recent(10);
  mixed.resize(8);  // the effect's three frames, then the music alone
  EXPECT_THAT(mixed, SamplesNear(std::vector<float>{0.45f, -0.05f, 0.45f, -0.05f, 0.45f, -0.05f, 0.2f, 0.2f}));
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(effect->isPlaying());  // three frames long

  // Volumes outside 0 to 1 are clamped, not refused: 7 reads back as 1 and -1 as 0.
  music->setVolume(7.0f);
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  music->setVolume(-1.0f);
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

TEST_F(AudioSourceTest, LoopedClipsWrapAndOthersEnd) {
  // Five frames are half a step, so one step plays the looped clip exactly twice and stops on its
  // boundary. The second step shows that a source sitting right at the end still counts as
  // playing.
  std::vector<float> ramp{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  AudioSource* looped = Source();
  looped->setClip(Clip(ramp));
  looped->setLoop(true);
  looped->Play();
  step(kFrame);
  EXPECT_THAT(LastLeft(), SamplesNear(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
  step(kFrame);
  EXPECT_TRUE(looped->isPlaying());

  looped->setLoop(false);
  looped->Play();  // from the start again
  step(kFrame);
  EXPECT_THAT(LastLeft(), SamplesNear(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0, 0, 0, 0, 0}));
  // The source reports its end in the very step that ran out of samples, with the rest of that
  // step filled with zeros.
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheCurrentSoundAndStopEndsBoth) {
  AudioSource* source = Source();
  source->setClip(Constant(0.2f, 1000));
  source->setVolume(0.5f);
  source->setLoop(true);
  source->Play();
  step(kFrame);
  // A one-shot is scaled by the source's volume as well as by its own scale: 0.3 × 0.5 is 0.15,
  // and 0.4 × 0.5 × 0.5 is 0.1. The null clip must add nothing to the sums.
  source->PlayOneShot(Constant(0.3f, 4));
  source->PlayOneShot(Constant(0.4f, 2), 0.5f);
  source->PlayOneShot(nullptr);
  step(kFrame);
  // 0.1 from the clip; 0.15 from the first one-shot for 4 frames; 0.1 from the second for 2.
  EXPECT_THAT(LastLeft(),
              SamplesNear(std::vector<float>{0.35f, 0.35f, 0.25f, 0.25f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}));
  // Two steps of 10 frames at 1000 frames a second make 0.02 s.
  EXPECT_FLOAT_EQ(source->time(), 0.02f);  // the clip went on under the one-shots

  source->setLoop(false);
  source->setClip(Constant(0.2f, 1000));
  source->PlayOneShot(Constant(0.3f, 100));
  EXPECT_TRUE(source->isPlaying());  // a one-shot alone counts as playing
  // Stop takes effect at once, before another step. The one-shot still had all of its 100 frames
  // to play, so silence in the next step shows it was dropped.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  step(kFrame);
  EXPECT_THAT(LastLeft(), SamplesNear(std::vector<float>(10, 0.0f)));
}

TEST_F(AudioSourceTest, ClipsOfOtherRatesAreResampled) {
  AudioSource* source = Source();
  // At half the output's rate each output frame advances half a clip frame, and the odd ones fall
  // midway between two samples: 0.0 and 0.2 give 0.1. The tenth output reads position 4.5, so the
  // sixth sample is needed to get 0.9.
  source->setClip(Clip({0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1, 500));
  source->Play();
  step(kFrame);
  EXPECT_THAT(LastLeft(), SamplesNear(std::vector<float>{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}));
}

TEST_F(AudioSourceTest, DestroyedClipsAndSourcesFallSilent) {
  AudioSource* source = Source();
  AudioClip* clip = Constant(0.5f, 1000);
  source->setClip(clip);
  source->Play();
  step(kFrame);
  // The clip is destroyed while the source still plays it, with most of its 1000 frames left. The
  // next step must mix silence instead of reading the clip's old samples.
  engine::Object::DestroyImmediate(clip);
  step(kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_THAT(LastLeft(), SamplesNear(std::vector<float>(10, 0.0f)));

  AudioSource* other = Source("other");
  other->setClip(Constant(0.5f, 1000));
  other->Play();
  other->gameObject()->SetActive(false);
  EXPECT_FALSE(other->isPlaying());
  other->Play();  // an inactive source does not play
  EXPECT_FALSE(other->isPlaying());

  // The inactive source still holds its mixer channel; destroying its object gives the channel
  // back immediately. The step afterwards mixes once more with that channel gone.
  std::size_t before = audio().mixer().channelCount();
  engine::Object::DestroyImmediate(other->gameObject());
  EXPECT_EQ(audio().mixer().channelCount(), before - 1);
  step(kFrame);
}

// The device output is a setting; without a device it falls back to the null sink.
class AudioOutputTest : public testing_support::EngineTest {
 protected:
  // Call this before configure(), and once per test: a second call would save the replaced value
  // as the old one. The old value is copied into a string because setenv may invalidate the
  // pointer getenv returned.
  void WithDriver(const char* driver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    saved_ = old ? old : "";
    hadDriver_ = old != nullptr;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  // The engine is torn down before the variable is put back. The flag tells a variable that was
  // unset from one that was set to an empty string, since both leave `saved_` empty.
  void TearDown() override {
    EngineTest::TearDown();
    if (hadDriver_)
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }
  std::string saved_;
  bool hadDriver_ = false;
};

TEST_F(AudioOutputTest, DeviceOutputFallsBackToTheNullSinkWithoutADevice) {
  WithDriver("no-such-driver");
  engine::AudioSettings settings;
  settings.output = engine::AudioSettings::Output::Device;
  auto& audio = engine::AudioSystem::current();
  audio.configure(settings);
  // The fallback is written into the settings too, so a reader of them sees the output in use and
  // not the one asked for.
  EXPECT_EQ(audio.settings().output, engine::AudioSettings::Output::Null);
  ASSERT_NE(audio.nullSink(), nullptr);
  EXPECT_TRUE(log().contains("Audio plays to no device"));
}

TEST_F(AudioOutputTest, DeviceOutputQueuesMixedSoundOnTheDevice) {
  WithDriver("dummy");
  engine::AudioSettings settings;
  settings.output = engine::AudioSettings::Output::Device;
  settings.deviceLatencySeconds = 0.05f;
  auto& audio = engine::AudioSystem::current();
  audio.configure(settings);
  engine::DeviceAudioSink* device = audio.deviceSink();
  if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here";
  auto* source = engine::GameObject::Create("s")->AddComponent<AudioSource>();
  // One second of sound with no samples written to it: the checks count frames, not what they
  // hold. The bound of 2400 below is 0.05 s × 48000 frames a second.
  source->setClip(AudioClip::Create("c", 48000, 1, 48000));
  source->Play();
  step();
  EXPECT_GT(device->framesMixed(), 0);
  EXPECT_LE(device->queuedFrames(), 2400);  // never more than the latency ahead
  EXPECT_EQ(audio.nullSink(), nullptr);
}

}  // namespace
