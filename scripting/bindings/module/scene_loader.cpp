// sceneLoader: the one-shot scene loader, its scene name, completion callback and reserve
// flag, and the scene an editor-placed loader loads.
#include "module/ui/scene_loader.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<sceneLoader>("", "sceneLoader")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&sceneLoader::LoadScene>("LoadScene", {"name", "finish", "_reserve"})
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::scene_anme)>("scene_anme")
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::onFinsh)>("onFinsh")
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::Reserve)>("Reserve")
      .property<SCRIPTING_FIELD(&sceneLoader::scene)>("scene");
}
