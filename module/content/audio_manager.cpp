/*
 * Plays music and effects on audio sources that Init creates under one holder object. The source
 * references and the switches are static, while the ring position and the holder belong to the
 * component. A clip may arrive long after it was requested, so each clip callback first checks
 * that its source is still alive, and for effects also that the source has not been taken again.
 * Init and Clear replace or drop the sources, and the counters in effectTakes must keep the same
 * length as as_effect.
 */
#include "module/content/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/transform.h"
#include "module/content/resource_manager.h"
#include "module/framework/key.h"
#include "module/framework/ky_player_prefs.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"

namespace Manager {

namespace {

engine::AudioSource* makeSource(const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  auto* source = object->AddComponent<engine::AudioSource>();
  object->transform()->SetParent(parent->transform());
  return source;
}

// The key comes from the source's object pointer, so ClearLater and doLater in PlayEffect address
// the same timer for the same source.
kyFramework::Key keyOf(engine::AudioSource* source) {
  return kyFramework::Key(static_cast<const engine::Object*>(source));
}

// Clips come from the resource manager: without one, playing fails to the caller.
void loadClip(const std::string& name, ResourceManager::Callback<engine::AudioClip> answer) {
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  resources->LoadClip(AudioManager::kBundle, name, std::move(answer));
}

}  // namespace

void AudioManager::Awake() {
  ins = this;
  Init();
}

void AudioManager::Init() {
  Loger::Debug("=========== 初始化语音 ============");
  // Init can run again through Reset, and the old holder must go first or its sources would remain
  // beside the new ones.
  if (sound.alive()) engine::Object::Destroy(sound);
  engine::GameObject* holder = engine::GameObject::Create("sound");
  holder->transform()->SetParent(transform());
  sound = holder;

  as_music = makeSource("as_music", holder);

  as_effect.clear();
  for (int i = 0; i < kEffectSources; ++i) as_effect.emplace_back(makeSource("as_effect", holder));
  // The counts restart at zero, so a clip requested before a rebuild may find its old number in
  // use again. PlayEffect therefore compares the source as well as the number.
  effectTakes.assign(as_effect.size(), 0);
}

void AudioManager::Reset() {
  if (AudioManager* live = ins.tryGet()) live->Init();
}

void AudioManager::Clear() {
  AudioManager* live = ins.tryGet();
  if (!live) return;
  if (live->sound.alive()) engine::Object::Destroy(live->sound);
  as_effect.clear();
  effectTakes.clear();
  as_music.reset();
}

engine::AudioSource* AudioManager::nextEffectSource(std::size_t* slot) {
  if (as_effect.empty()) return nullptr;
  // Wraps lazily: the call that takes slot 9 leaves the index at 10, and the next call starts
  // again at 0.
  if (as_effect_idx < 0 || as_effect_idx >= int(as_effect.size())) as_effect_idx = 0;
  *slot = std::size_t(as_effect_idx);
  ++as_effect_idx;
  // Counted at the moment of taking, which at once outdates a clip still on its way for this slot.
  ++effectTakes[*slot];
  return as_effect[*slot].tryGet();
}

void AudioManager::PlayEffect(const std::string& name, float volume, float time, bool repeat) {
  if (!isEffect) return;
  // Without repeat, a sounding effect of the same name is stopped first; with repeat the two may
  // overlap.
  if (!repeat) StopEffect(name);
  AudioManager* live = ins.tryGet();
  if (!live) return;
  std::size_t slot = 0;
  engine::AudioSource* taken = live->nextEffectSource(&slot);
  if (!taken) return;
  taken->Stop();
  // A stop timer of the source's earlier effect must not cut this one.
  kyFramework::ky_update::ClearLater(keyOf(taken));
  engine::Ref<engine::AudioSource> source(taken);
  std::uint64_t take = effectTakes[slot];
  // Say slot 3 is taken with count 5. If the ring comes round before the clip arrives, the count
  // is 6 and the clip is dropped. The size test comes first because Clear may have emptied both
  // vectors meanwhile.
  loadClip(name, [source, slot, take, volume, time](engine::AudioClip* clip) {
    bool latestTake = slot < effectTakes.size() && effectTakes[slot] == take && as_effect[slot] == source;
    if (!source.alive() || !latestTake) return;
    engine::AudioSource* s = source.get();
    // Set for one-shot effects too, because StopEffect finds a source by the name of its clip.
    s->setClip(clip);
    s->setVolume(volume);
    // A positive time loops the clip until the timer stops it; zero or less plays it once and sets
    // no timer.
    if (time > 0) {
      s->setLoop(true);
      s->Play();
      kyFramework::ky_update::doLater(
          keyOf(s),
          [source] {
            if (source.alive()) source->Stop();
          },
          time);
    } else {
      s->setLoop(false);
      s->PlayOneShot(clip);
    }
  });
}

// Compares the clip's own name, not the name passed to PlayEffect, and stops every source that
// matches. An effect whose clip is still loading is not held back.
void AudioManager::StopEffect(const std::string& name) {
  for (const auto& source : as_effect) {
    engine::AudioSource* s = source.tryGet();
    if (s && s->clip() && s->clip()->name() == name) s->Stop();
  }
}

void AudioManager::SetEffect(bool active) {
  isEffect = active;
  if (active) return;
  for (const auto& source : as_effect)
    if (engine::AudioSource* s = source.tryGet()) s->Stop();
}

void AudioManager::PlayMusic(const std::string& _name, float _volume) {
  engine::AudioSource* music = as_music.tryGet();
  if (!music) return;
  music->Stop();
  engine::Ref<engine::AudioSource> source(music);
  loadClip(_name, [source, _volume](engine::AudioClip* clip) {
    engine::AudioSource* s = source.tryGet();
    if (!s) return;
    s->setClip(clip);
    s->setVolume(_volume);
    s->setLoop(true);
    // With music switched off the clip is still put in place, so a later SetMusic(true) has a
    // track to start.
    if (isMusic) s->Play();
  });
}

void AudioManager::StopMusic() {
  if (engine::AudioSource* music = as_music.tryGet()) music->Stop();
}

void AudioManager::SetMusic(bool active) {
  // Recorded before the checks, so the choice holds even when there is no instance or source yet.
  isMusic = active;
  engine::AudioSource* music = as_music.tryGet();
  if (!ins.alive() || !music) return;
  if (active)
    music->Play();
  else
    music->Stop();
}

void AudioManager::SetMusicVolume(float v) {
  // NaN needs its own case because std::clamp would hand it back unchanged. A value of 1.7 becomes
  // 1.
  v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  engine::AudioSource* music = as_music.tryGet();
  if (music && music->clip()) music->setVolume(v);
}

void AudioManager::InitSetAudio() {
  int music = ky_PlayerPrefs::GetInt("music", 0);
  int effects = ky_PlayerPrefs::GetInt("sound", 0);
  SetMusic(music == 0);
  SetEffect(effects == 0);
}

}  // namespace Manager
