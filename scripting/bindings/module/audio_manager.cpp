// Manager.AudioManager: the music and effect calls the game scripts make, its two switches, and
// its creation (scripts may add it, as start-up does).
#include "module/content/audio_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

using Manager::AudioManager;

// Gives scripts the sound calls as static members that need no reference to the manager, next to
// an Init that works on one instance. Init builds the sources, the play calls use them, and Clear
// takes them away until the next Init. Two process-wide switches decide whether the play calls do
// anything, and InitSetAudio loads both from the stored preferences.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // isMusic and isEffect are bound straight to their static fields, so assigning them changes only
  // the flag. SetMusic and SetEffect change the same flags and also start or stop sound: after
  // isEffect = false a looping effect plays on, while SetEffect(false) silences it. The effect
  // ring has 10 sources, so the eleventh effect in a row comes back to the source of the first. In
  // PlayEffect a time of 0 plays the clip once and 2.5 loops it for two and a half seconds. The
  // stored preferences count 0 as on, so a player with nothing stored starts with music and
  // effects.
  table.bindClass<AudioManager>("Manager", "AudioManager")
      .doc("Music and sound effects, by clip name from the bundle \"sound.ab\"; up to 10 effects at once.")
      .base<engine::Behaviour>()
      .addable()
      .method<&AudioManager::Init>(
          "Init", doc("Builds the sources again: the object \"sound\" under the manager's, with one music source "
                      "and a ring of 10 effect sources."))
      .staticMethod<&AudioManager::Reset>("Reset", doc("Init on the live manager, when there is one."))
      .staticMethod<&AudioManager::Clear>(
          "Clear", doc("Destroys the sources; the manager and the switches stay. Until the next Init, music and "
                       "effect calls do nothing."))
      .staticMethod<&AudioManager::SetMusic>(
          "SetMusic", MemberOptions{"active"}.doc("Sets isMusic and starts the music track from its start, or stops "
                                                  "it."))
      .staticMethod<&AudioManager::SetMusicVolume>(
          "SetMusicVolume", MemberOptions{"v"}.doc("Sets the music volume, clamped to 0 … 1; nothing while no music "
                                                   "clip is set."))
      .staticMethod<&AudioManager::SetEffect>(
          "SetEffect", MemberOptions{"active"}.doc("Sets isEffect; switching off stops every effect."))
      .staticMethod<&AudioManager::StopEffect>(
          "StopEffect", MemberOptions{"name"}.doc("Stops every effect source playing the clip name."))
      .staticMethod<&AudioManager::StopMusic>("StopMusic", doc("Stops the music track."))
      .staticMethod<&AudioManager::PlayEffect>(
          "PlayEffect", MemberOptions{"name", "volume", "time", "repeat"}.doc(
                            "Plays the clip once, or looped for time seconds when time is above 0, on the next "
                            "source of the ring; unless repeat is set, the sources already playing that clip stop "
                            "first. Nothing while isEffect is false."))
      .staticMethod<&AudioManager::PlayMusic>(
          "PlayMusic", MemberOptions{"_name", "_volume"}.doc(
                           "Plays the clip as the looping music track (while music is on)."))
      .staticMethod<&AudioManager::InitSetAudio>(
          "InitSetAudio", doc("Sets both switches from the stored preferences \"music\" and \"sound\": 0 (the "
                              "default) means on."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isMusic)>(
          "isMusic", doc("The music switch (true at first); PlayMusic starts the track only while it is on. It "
                         "lives for the whole process."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isEffect)>(
          "isEffect", doc("The effect switch (true at first); PlayEffect plays only while it is on. It lives for "
                          "the whole process."));
}
