#pragma once
// AudioManager: one looping music track and short effects for the game scripts. Effects play
// on a ring of 10 sources, so up to 10 sound at once and the oldest source is reused; an
// effect plays once or loops for a given time. Music and effects have separate switches,
// which live for the whole process. Clips come from the bundle "sound.ab" through the
// resource manager.
//
// Calls made while there are no sources (before Init, after Clear) do nothing. An effect's
// clip that arrives after its source was taken again for a newer effect is dropped, so that
// it can neither replace the newer sound nor leave a stop timer behind that cuts it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Manager {

class AudioManager : public engine::Behaviour {
 public:
  static constexpr int kEffectSources = 10;
  static constexpr const char* kBundle = "sound.ab";

  static inline engine::Ref<AudioManager> ins;
  static inline engine::Ref<engine::AudioSource> as_music;
  static inline std::vector<engine::Ref<engine::AudioSource>> as_effect;
  static inline bool isMusic = true;
  static inline bool isEffect = true;

  int as_effect_idx = 0;
  engine::Ref<engine::GameObject> sound;

  // Becomes the instance (a newer component replaces an older one) and builds the sources.
  void Awake() override;

  // The object "sound" under this one, with "as_music" and ten "as_effect" sources.
  void Init();
  static void Reset();
  // Takes the sources away; the instance and the switches stay.
  static void Clear();

  static void PlayMusic(const std::string& _name, float _volume);
  static void StopMusic();
  static void SetMusic(bool active);
  static void SetMusicVolume(float v);
  static void PlayEffect(const std::string& name, float volume, float time, bool repeat);
  static void StopEffect(const std::string& name);
  static void SetEffect(bool active);
  // "music" and "sound" from the stored preferences: 0 (the default) means on.
  static void InitSetAudio();

 private:
  // The next source of the ring and its slot; null when the ring is empty.
  engine::AudioSource* nextEffectSource(std::size_t* slot);

  // How often each ring slot has been taken; a clip answers only the latest take.
  static inline std::vector<std::uint64_t> effectTakes;
};

}  // namespace Manager
