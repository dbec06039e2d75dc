// Manager.AudioManager: the music and effect calls the game scripts make, its two switches, and
// its creation (scripts may add it, as start-up does).
#include "module/content/audio_manager.h"

#include "scripting/binding/binding_unit.h"

namespace {

using Manager::AudioManager;

bool isMusic() { return AudioManager::isMusic; }
void setIsMusic(bool value) { AudioManager::isMusic = value; }
bool isEffect() { return AudioManager::isEffect; }
void setIsEffect(bool value) { AudioManager::isEffect = value; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<AudioManager>("Manager", "AudioManager")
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
      .staticMethod<&AudioManager::PlayEffect>("PlayEffect", {"name", "volume", "time", "repeat"})
      .staticMethod<&AudioManager::PlayMusic>("PlayMusic", {"_name", "_volume"})
      .staticMethod<&AudioManager::InitSetAudio>("InitSetAudio")
      .staticProperty<&isMusic, &setIsMusic>("isMusic")
      .staticProperty<&isEffect, &setIsEffect>("isEffect");
}
