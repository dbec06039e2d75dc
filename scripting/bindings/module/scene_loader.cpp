// sceneLoader: the one-shot scene loader, its scene name and completion callback.
#include "module/ui/scene_loader.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<sceneLoader>("", "sceneLoader")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&sceneLoader::LoadScene>("LoadScene", {"name", "finish", "_reserve"})
      .staticProperty<SCRIPTING_STATIC_FIELD(&sceneLoader::scene_anme)>("scene_anme");
}
