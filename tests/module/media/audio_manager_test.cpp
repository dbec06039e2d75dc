// AudioManager over the engine's audio, read back from the null sink. The output runs at the
// clips' own rate (8000 frames a second), so mixed samples are the clips' samples times the
// volumes.
#include "module/content/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_sink.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/framework/ky_player_prefs.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using Manager::AudioManager;

// Puts a ResourceManager and an AudioManager on one entry object. The sources, the switches and
// the bundle path are statics that outlive a test, so TearDown has to put them back.
class AudioManagerTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    engine::AudioSettings settings;
    settings.sampleRate = 8000;
    engine::AudioSystem::current().configure(settings);
    AssetBundleDownloadInfo::AB_PATH = MEDIA_CONTENT_ROOT;
    Loger::isDebug = true;
    entry = engine::GameObject::Create("GameEntrance");
    resources = entry->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    // The manifest may need several frames. AudioManager is added only once it is ready, so that a
    // test can ask for clips straight away.
    stepUntil([&] { return resources->isInit; });
    manager = entry->AddComponent<AudioManager>();
  }
  void TearDown() override {
    BridgeTest::TearDown();
    AssetBundleDownloadInfo::AB_PATH.clear();
    AudioManager::ins.reset();
    AudioManager::as_music.reset();
    AudioManager::as_effect.clear();
    // Tests switch these off; left off, they would silence the tests that follow in the same
    // process.
    AudioManager::isMusic = AudioManager::isEffect = true;
    ky_PlayerPrefs::DeleteAll();
  }

  // Tests the condition before each step, so one that already holds costs no frame. The ASSERT
  // leaves only this helper: after a timeout the calling test still runs on.
  template <class Condition>
  void stepUntil(Condition done, int maxFrames = 60) {
    for (int i = 0; i < maxFrames && !done(); ++i) step();
    ASSERT_TRUE(done());
  }
  // Steps until the scheduler's clock has gone `seconds` further, in frames of 0.1 s.
  void wait(float seconds) { steps(int(std::lround(seconds / 0.1f)), 0.1f); }

  engine::AudioSource* effect(int i) { return AudioManager::as_effect[std::size_t(i)].get(); }
  engine::AudioSource* music() { return AudioManager::as_music.get(); }
  static std::string clipName(engine::AudioSource* s) { return s->clip() ? s->clip()->name() : "(none)"; }
  engine::NullAudioSink& sink() { return *engine::AudioSystem::current().nullSink(); }
  // Reads the sink's buffer as interleaved stereo with the left sample first, and only for the
  // frames of the last pump. Call it right after the step whose output is wanted.
  std::vector<float> lastLeft() {
    std::vector<float> both = sink().recent(sink().lastPumpFrames()), left;
    for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
  }
  // The play position as a frame index into the clip: 0.5 s at 8000 frames a second is 4000. It
  // rounds because a time stored slightly low would otherwise truncate to the frame before.
  static long long position(engine::AudioSource* s) { return std::llround(double(s->time()) * s->clip()->frequency()); }

  engine::GameObject* entry = nullptr;
  Manager::ResourceManager* resources = nullptr;
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, InitBuildsTheSourcesUnderSound) {
  EXPECT_TRUE(log().contains("=========== 初始化语音 ============"));
  EXPECT_EQ(AudioManager::ins.tryGet(), manager);
  engine::GameObject* sound = manager->sound.get();
  EXPECT_EQ(sound->name(), "sound");
  EXPECT_EQ(sound->transform()->parent(), entry->transform());
  ASSERT_EQ(AudioManager::as_effect.size(), 10u);
  EXPECT_EQ(music()->gameObject()->name(), "as_music");
  EXPECT_EQ(music()->transform()->parent(), sound->transform());
  for (const auto& source : AudioManager::as_effect) {
    EXPECT_EQ(source->gameObject()->name(), "as_effect");
    EXPECT_EQ(source->transform()->parent(), sound->transform());
  }

  // A value other than the initial one, so that the check at the end can tell whether Reset
  // touched the index.
  manager->as_effect_idx = 3;
  // The reference outlives the object it points to, which lets the test see after the next step
  // that Reset destroyed the old "sound" rather than reusing it.
  engine::Ref<engine::GameObject> oldSound(sound);
  AudioManager::Reset();
  step();
  EXPECT_FALSE(oldSound.alive());
  EXPECT_TRUE(manager->sound.alive());
  EXPECT_EQ(AudioManager::as_effect.size(), 10u);
  EXPECT_EQ(manager->as_effect_idx, 3);  // not reset
}

TEST_F(AudioManagerTest, EffectsTakeTheRingInTurn) {
  // Ten calls fill sources 0 to 9 and bring the index back to 0. The eleventh, "boom", therefore
  // replaces the clip of source 0 and leaves the index at 1.
  for (int i = 0; i < 10; ++i) AudioManager::PlayEffect("click", 1.0f, 0.0f, true);
  AudioManager::PlayEffect("boom", 1.0f, 0.0f, true);
  stepUntil([&] { return clipName(effect(0)) == "boom"; });
  for (int i = 1; i < 10; ++i) EXPECT_EQ(clipName(effect(i)), "click");
  EXPECT_EQ(manager->as_effect_idx, 1);
  // A duration of 0 plays the clip once; a positive one makes the source loop until its timer
  // stops it.
  EXPECT_FALSE(effect(0)->loop());
}

TEST_F(AudioManagerTest, AnEffectThatDoesNotRepeatStopsItsNamesakesFirst) {
  AudioManager::PlayEffect("boom", 1.0f, 5.0f, true);
  AudioManager::PlayEffect("click", 1.0f, 5.0f, true);
  stepUntil([&] { return effect(0)->isPlaying() && effect(1)->isPlaying(); });
  // The last argument says whether the effect may overlap itself. With false, sources holding a
  // clip of the same name are stopped within the call, before the new clip has arrived, so no step
  // is needed before the next check.
  AudioManager::PlayEffect("boom", 1.0f, 5.0f, false);
  EXPECT_FALSE(effect(0)->isPlaying());
  EXPECT_TRUE(effect(1)->isPlaying());
  // The new "boom" goes to source 2, the next in the ring, although source 0 has just become free.
  stepUntil([&] { return effect(2)->isPlaying(); });
  EXPECT_EQ(clipName(effect(2)), "boom");
}

TEST_F(AudioManagerTest, TimedEffectsLoopAndStopAndAReusedSourceKeepsItsNewEffect) {
  AudioManager::PlayEffect("boom", 1.0f, 2.0f, true);
  stepUntil([&] { return effect(0)->isPlaying(); });
  EXPECT_TRUE(effect(0)->loop());
  wait(1.0f);
  EXPECT_TRUE(effect(0)->isPlaying());
  // 1.0 s and 1.2 s make 2.2 s, two frames past the two-second duration, so rounding in the clock
  // cannot decide the result.
  wait(1.2f);
  EXPECT_FALSE(effect(0)->isPlaying());

  // Source 0 again while its first effect's two seconds run: the first timer is cancelled.
  for (int i = 1; i < 10; ++i) AudioManager::PlayEffect("click", 1.0f, 0.0f, true);
  // The first "boom" and nine clicks have used up the ring, so this call gets source 0 again.
  AudioManager::PlayEffect("boom", 1.0f, 2.0f, true);
  stepUntil([&] { return effect(0)->isPlaying(); });
  wait(1.0f);
  for (int i = 1; i < 10; ++i) AudioManager::PlayEffect("click", 1.0f, 0.0f, true);
  AudioManager::PlayEffect("music", 1.0f, 5.0f, true);  // source 0 once more
  stepUntil([&] { return clipName(effect(0)) == "music" && effect(0)->isPlaying(); });
  // The replaced "boom" had about one second left. If its timer were still running, it would stop
  // "music" during this wait.
  wait(2.0f);
  EXPECT_TRUE(effect(0)->isPlaying());
  // In all 5.5 s have now passed since "music" started, beyond its own 5 s, so its own timer must
  // have fired.
  wait(3.5f);
  EXPECT_FALSE(effect(0)->isPlaying());
}

TEST_F(AudioManagerTest, AClipArrivingAfterItsSourceWasTakenAgainIsDropped) {
  // All eleven calls come before any clip arrives: source 0 is taken for "boom" and then
  // for "music".
  AudioManager::PlayEffect("boom", 1.0f, 1.0f, true);
  for (int i = 1; i < 10; ++i) AudioManager::PlayEffect("click", 1.0f, 0.0f, true);
  AudioManager::PlayEffect("music", 1.0f, 3.0f, true);
  // Waits for the last click as well as for "music", so that the clips requested for the other
  // sources have had their chance to arrive.
  stepUntil([&] { return clipName(effect(0)) == "music" && clipName(effect(9)) == "click"; });
  // Longer than the 1 s of "boom" but shorter than the 3 s of "music": a timer started for the
  // dropped clip would show here.
  wait(1.5f);
  EXPECT_EQ(clipName(effect(0)), "music");
  EXPECT_TRUE(effect(0)->isPlaying());  // no stop timer of "boom" cut it
  wait(2.0f);
  EXPECT_FALSE(effect(0)->isPlaying());
}

TEST_F(AudioManagerTest, MusicAndEffectsAreMixedAtTheirVolumes) {
  AudioManager::PlayMusic("music", 0.5f);
  AudioManager::PlayEffect("boom", 0.25f, 10.0f, true);
  stepUntil([&] { return music()->isPlaying() && effect(0)->isPlaying(); });
  const std::vector<float>& tune = music()->clip()->data();
  const std::vector<float>& boom = effect(0)->clip()->data();
  // Taken before the step, because the frames mixed in that step begin at these positions.
  long long m = position(music()), b = position(effect(0));
  step();
  std::vector<float> left = lastLeft();
  ASSERT_GT(left.size(), 100u);
  // Both clips may wrap around within the pumped frames, hence the modulo. Each output sample is
  // half the tune plus a quarter of the effect.
  for (std::size_t i = 0; i < left.size(); ++i)
    ASSERT_NEAR(left[i],
                0.5f * tune[std::size_t((m + i) % tune.size())] + 0.25f * boom[std::size_t((b + i) % boom.size())],
                1e-6f)
        << i;

  // An effect played once over the music.
  AudioManager::StopEffect("boom");
  EXPECT_FALSE(effect(0)->isPlaying());
  AudioManager::PlayEffect("click", 0.5f, 0.0f, true);
  // Returns in the very frame in which the clip is set, so the next step mixes the click from its
  // first sample. An extra step here would shift the comparison below.
  stepUntil([&] { return clipName(effect(1)) == "click"; });
  const std::vector<float>& click = effect(1)->clip()->data();
  m = position(music());
  step();
  left = lastLeft();
  // The click does not loop, so the comparison ends with its last sample or with the pumped
  // frames, whichever comes first.
  for (std::size_t i = 0; i < left.size() && i < click.size(); ++i)
    ASSERT_NEAR(left[i], 0.5f * tune[std::size_t((m + i) % tune.size())] + 0.5f * click[i], 1e-6f) << i;
}

TEST_F(AudioManagerTest, ThePreferencesSwitchMusicAndEffects) {
  // Effects off: nothing is loaded, nothing plays.
  AudioManager::SetEffect(false);
  AudioManager::PlayEffect("click", 1.0f, 0.0f, true);
  steps(10);
  // The bundle is not even requested while effects are off, and the index below shows that no
  // source was used up either.
  EXPECT_FALSE(presentBundle(*resources->loadedBundles(), "sound.ab"));
  EXPECT_EQ(manager->as_effect_idx, 0);

  // The stored values are inverted: 1 means off and 0 means on. InitSetAudio therefore turns music
  // off here, and turns effects back on after the SetEffect(false) above.
  ky_PlayerPrefs::SetInt("music", 1);
  ky_PlayerPrefs::SetInt("sound", 0);
  AudioManager::InitSetAudio();
  EXPECT_FALSE(AudioManager::isMusic);
  EXPECT_TRUE(AudioManager::isEffect);
  AudioManager::PlayMusic("music", 1.0f);
  AudioManager::PlayEffect("boom", 1.0f, 10.0f, true);
  // Waits for the music's clip and not for playback, which does not start while music is off.
  stepUntil([&] { return effect(0)->isPlaying() && music()->clip(); });
  EXPECT_FALSE(music()->isPlaying());  // loaded, not played while music is off

  ky_PlayerPrefs::SetInt("music", 0);
  ky_PlayerPrefs::SetInt("sound", 1);
  // Applies both switches at once: the music already loaded starts from its beginning without a
  // new PlayMusic, and the looping effect stops.
  AudioManager::InitSetAudio();
  EXPECT_TRUE(music()->isPlaying());
  EXPECT_FLOAT_EQ(music()->time(), 0.0f);
  EXPECT_FALSE(effect(0)->isPlaying());
  long long m = position(music());
  const std::vector<float>& tune = music()->clip()->data();
  step();
  std::vector<float> left = lastLeft();
  for (std::size_t i = 0; i < left.size(); ++i)
    ASSERT_NEAR(left[i], tune[std::size_t((m + i) % tune.size())], 1e-6f) << i;

  AudioManager::SetMusic(false);
  step();
  // Silence needs both sources quiet: the effect was stopped by InitSetAudio and the music by
  // SetMusic.
  for (float sample : lastLeft()) ASSERT_EQ(sample, 0.0f);
}

TEST_F(AudioManagerTest, MusicVolumeIsClampedAndNeedsAClip) {
  AudioManager::SetMusicVolume(0.3f);
  // Without a clip the call is ignored and not remembered: PlayMusic later sets its own 0.8.
  EXPECT_FLOAT_EQ(music()->volume(), 1.0f);  // no clip yet
  AudioManager::PlayMusic("music", 0.8f);
  stepUntil([&] { return music()->clip() != nullptr; });
  EXPECT_FLOAT_EQ(music()->volume(), 0.8f);
  // Volumes are limited to the range 0 to 1: 1.5 becomes 1, -1 becomes 0, and 0.3 passes
  // unchanged.
  for (auto [given, set] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}}) {
    AudioManager::SetMusicVolume(given);
    EXPECT_FLOAT_EQ(music()->volume(), set);
  }
}

TEST_F(AudioManagerTest, AFailedSoundBundlePlaysNothingAndLeavesTheSourcesAsTheyWere) {
  // Sources that hold clips of their own, and a "sound.ab" that cannot load.
  engine::AudioClip* own = engine::AudioClip::Create("own", 800, 1, 8000);
  // With clips already in place, a failed load that cleared a source or set its volume would be
  // noticed; empty sources would hide it.
  music()->setClip(own);
  for (int i = 0; i < 10; ++i) effect(i)->setClip(own);
  // Changed after SetUp, so the resource manager itself is initialised and only the loading of the
  // bundle fails.
  AssetBundleDownloadInfo::AB_PATH = std::string(MEDIA_CONTENT_ROOT) + "missing/";
  AudioManager::PlayMusic("music", 0.5f);
  AudioManager::PlayEffect("click", 0.5f, 2.0f, true);
  steps(10);
  EXPECT_TRUE(log().contains("Can not load audioClip. Have not this ab:sound.ab"));
  EXPECT_EQ(clipName(music()), "own");
  EXPECT_FLOAT_EQ(music()->volume(), 1.0f);
  EXPECT_FALSE(music()->isPlaying());
  EXPECT_EQ(clipName(effect(0)), "own");
  EXPECT_FLOAT_EQ(effect(0)->volume(), 1.0f);
  EXPECT_FALSE(effect(0)->isPlaying());
  for (float sample : lastLeft()) ASSERT_EQ(sample, 0.0f);
}

// The clips come from the resource manager: with sources and without it, playing fails to
// the caller instead of staying silent.
TEST_F(AudioManagerTest, PlayingWithoutAResourceManagerFailsToTheCaller) {
  // Destroyed at once and not at the end of a frame, so the calls below already find no instance.
  engine::Object::DestroyImmediate(resources);
  ASSERT_FALSE(Manager::ResourceManager::Instance());
  EXPECT_THROW(AudioManager::PlayMusic("music", 1.0f), engine::NullReferenceException);
  EXPECT_THROW(AudioManager::PlayEffect("click", 1.0f, 0.0f, false), engine::NullReferenceException);
  // Switched off, an effect loads nothing and so cannot fail.
  AudioManager::SetEffect(false);
  AudioManager::PlayEffect("click", 1.0f, 0.0f, false);
}

TEST_F(AudioManagerTest, CallsWithoutSourcesDoNothing) {
  AudioManager::Clear();
  EXPECT_FALSE(AudioManager::as_music.alive());
  EXPECT_TRUE(AudioManager::as_effect.empty());
  // From here to InitSetAudio each call must cope with a dead music reference and an empty effect
  // list.
  AudioManager::PlayMusic("music", 1.0f);
  AudioManager::StopMusic();
  AudioManager::SetMusic(true);
  AudioManager::SetMusicVolume(0.5f);
  AudioManager::PlayEffect("click", 1.0f, 1.0f, false);
  AudioManager::StopEffect("click");
  AudioManager::SetEffect(true);
  AudioManager::InitSetAudio();
  steps(10);
  for (float sample : lastLeft()) ASSERT_EQ(sample, 0.0f);
  EXPECT_TRUE(AudioManager::isMusic);  // the switches stay

  // The manager component is still there, so Reset can build new sources and playing works again.
  AudioManager::Reset();
  ASSERT_TRUE(AudioManager::as_music.alive());
  AudioManager::PlayMusic("music", 1.0f);
  stepUntil([&] { return music()->isPlaying(); });

  // A destroyed instance counts as absent: Reset builds nothing, PlayEffect takes no source.
  engine::Ref<engine::GameObject> sound(manager->sound.get());
  engine::AudioSource* before = music();
  engine::Object::DestroyImmediate(manager);
  AudioManager::Reset();
  EXPECT_TRUE(sound.alive());
  EXPECT_EQ(music(), before);
  AudioManager::PlayEffect("click", 1.0f, 0.0f, true);
  steps(10);
  // These sources were built by the Reset above and have played no effect since, so a clip in any
  // of them would come from the last PlayEffect.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(clipName(effect(i)), "(none)") << i;
}

}  // namespace
