// Manager.AudioManager: the music and effect calls the game scripts make, its two switches, and
// its creation (scripts may add it, as start-up does).
#include "module/content/audio_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

using Manager::AudioManager;

SCRIPT_BINDINGS(table) {
  table.bindClass<AudioManager>("Manager", "AudioManager")
      .doc("Music and sound effects, by clip name from the bundle \"sound.ab\"; up to 10 effects at once.")
      .base<engine::Behaviour>()
      .addable()
      .method<&AudioManager::Init>("Init")
      .staticMethod<&AudioManager::Reset>("Reset")
      .staticMethod<&AudioManager::Clear>("Clear")
      .staticMethod<&AudioManager::SetMusic>("SetMusic", {"active"})
      .staticMethod<&AudioManager::SetMusicVolume>("SetMusicVolume", {"v"})
      .staticMethod<&AudioManager::SetEffect>("SetEffect", {"active"})
      .staticMethod<&AudioManager::StopEffect>("StopEffect", {"name"})
      .staticMethod<&AudioManager::StopMusic>("StopMusic")
      .staticMethod<&AudioManager::PlayEffect>(
          "PlayEffect", scripting::MemberOptions{"name", "volume", "time", "repeat"}.doc(
                            "Plays the clip once, or looped for time seconds when repeat is set."))
      .staticMethod<&AudioManager::PlayMusic>("PlayMusic",
                                              scripting::MemberOptions{"_name", "_volume"}.doc(
                                                  "Plays the clip as the looping music track (while music is on)."))
      .staticMethod<&AudioManager::InitSetAudio>("InitSetAudio")
      .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isMusic)>("isMusic")
      .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isEffect)>("isEffect");
}
