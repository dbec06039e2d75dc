// sceneLoader: the one-shot scene loader, its scene name and completion callback.
#include "module/ui/scene_loader.h"

#include "scripting/binding/binding_unit.h"

namespace {

std::string sceneName() { return sceneLoader::scene_anme; }
void setSceneName(std::string value) { sceneLoader::scene_anme = std::move(value); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<sceneLoader>("", "sceneLoader")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&sceneLoader::LoadScene>("LoadScene", {"name", "finish", "_reserve"})
      .staticProperty<&sceneName, &setSceneName>("scene_anme");
}
