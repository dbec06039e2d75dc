#include "module/shell/start_scene.h"

#include "engine/content/component_registry.h"
#include "engine/content/object_tree.h"
#include "engine/scene/scene_manager.h"
#include "module/framework/check_test.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/shell/game_entrance.h"

namespace StartScene {

// start_scene.json, built into the module by the build.
extern const char kSceneText[];

namespace {

bool carriesEntry(const nlohmann::ordered_json& node) {
  for (const auto& component : node.value("components", nlohmann::ordered_json::array()))
    if (component.value("type", "") == "GameEntrance") return true;
  for (const auto& child : node.value("children", nlohmann::ordered_json::array()))
    if (carriesEntry(child)) return true;
  return false;
}

void buildRoots(bool entryOnly) {
  const engine::AssetResolver resolver;
  for (const auto& root : Roots())
    if (!entryOnly || carriesEntry(root)) engine::BuildObjectTree(root, nullptr, resolver);
}

}  // namespace

void Register() {
  engine::ComponentRegistry::Register<kyFramework::ky_update>("ky_update");
  engine::ComponentRegistry::Register<kyFramework::kyNative>("kyNative");
  engine::ComponentRegistry::Register<GameEntrance>("GameEntrance");
  engine::ComponentRegistry::Register<CheckTest>("CheckTest");
  engine::SceneManager::RegisterScene(kName, [] { buildRoots(false); });
  engine::SceneManager::RegisterScene(kEmptyScene, [] {});
}

const nlohmann::ordered_json& Roots() {
  static const nlohmann::ordered_json roots = nlohmann::ordered_json::parse(kSceneText).at("roots");
  return roots;
}

void Open() {
  Register();
  buildRoots(false);
}

bool ReviveEntry() {
  if (GameEntrance::ins.alive()) return false;
  buildRoots(true);
  return true;
}

}  // namespace StartScene
