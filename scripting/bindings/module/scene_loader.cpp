// sceneLoader: the one-shot scene loader, its scene name, completion callback and reserve
// flag, and the scene an editor-placed loader loads.
#include "module/ui/scene_loader.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

using scripting::MemberOptions;

SCRIPT_BINDINGS(table) {
  table.bindClass<sceneLoader>("", "sceneLoader")
      .doc("A one-shot loader that replaces the open scenes with one scene: it loads in its first frame, removes "
           "itself, and reports through onFinsh when a scene of that name has become active.")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&sceneLoader::LoadScene>(
          "LoadScene", MemberOptions{"name", "finish", "_reserve"}.doc(
                           "Loads the scene name in place of the open scenes: puts a loader on the scheduler's "
                           "object (NullReferenceException when there is no scheduler) and keeps finish, "
                           "which is called with true when that scene becomes active. Only success is reported. "
                           "_reserve is kept in Reserve and not read."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::scene_anme)>(
          "scene_anme", scripting::doc("The scene the next loader loads and whose activation is reported "
                                       "(\"Entrance\" at first)."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::onFinsh)>(
          "onFinsh", scripting::doc("Called with true whenever a scene named scene_anme becomes active; it stays "
                                    "set after it ran, so a later activation of that scene reports again."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::Reserve)>(
          "Reserve", scripting::doc("The last _reserve given to LoadScene; nothing reads it."))
      .property<SCRIPTING_FIELD(&sceneLoader::scene)>(
          "scene", scripting::doc("For a loader placed in a scene: the scene it loads, in place of scene_anme, "
                                  "when not empty."));
}
