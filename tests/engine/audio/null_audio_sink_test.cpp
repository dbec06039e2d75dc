// The null sink mixes what each frame's time is worth, but never more than a second of it:
// a frame time of a day, or one with no end, costs one second of mixing and the rest is
// dropped instead of owed to the next frames.
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_sink.h"

namespace {

TEST(NullAudioSink, AFrameMixesAtMostOneSecondAndOwesNothingAfterIt) {
  constexpr int kRate = 8000;
  struct Case {
    double seconds;
    int frames;
  };
  for (const Case& c : {Case{0.5, 4000}, Case{1.0, 8000}, Case{86400.0, 8000}, Case{1e30, 8000},
                        Case{std::numeric_limits<double>::infinity(), 8000}, Case{-1.0, 0},
                        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    engine::AudioMixer mixer(kRate);
    engine::NullAudioSink sink(kRate, 0.1f);
    sink.pump(mixer, c.seconds);
    EXPECT_EQ(sink.lastPumpFrames(), c.frames) << c.seconds;
    EXPECT_EQ(sink.framesMixed(), c.frames) << c.seconds;
    sink.pump(mixer, 0.01);  // an ordinary frame after it mixes an ordinary share
    EXPECT_EQ(sink.lastPumpFrames(), 80) << c.seconds;
  }
}

}  // namespace
