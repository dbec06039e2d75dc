// Manager.AudioManager: the music and effect calls the game scripts make, its two switches, and
// its creation (scripts may add it, as start-up does).
#include "module/content/audio_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

using Manager::AudioManager;

// Binds the audio manager as a component that scripts may add. Init is the one method called on an
// object; the other calls are static, so scripts make them on the class without holding the
// component. The two switches are also bound as bare static fields: assigning isMusic or isEffect
// only stores the value, whereas SetMusic and SetEffect run the manager's own code.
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
      .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isMusic)>("isMusic")
      .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isEffect)>("isEffect");
}
