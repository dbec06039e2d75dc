#include "module/shell/start_scene.h"

#include <string>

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

bool carries(const nlohmann::ordered_json& node, const std::string& type) {
  for (const auto& component : node.value("components", nlohmann::ordered_json::array()))
    if (component.value("type", "") == type) return true;
  for (const auto& child : node.value("children", nlohmann::ordered_json::array()))
    if (carries(child, type)) return true;
  return false;
}

// Whether a root must be built again: it carries one of the module's own components whose
// live instance is gone.
bool missing(const nlohmann::ordered_json& root) {
  return (carries(root, "GameEntrance") && !GameEntrance::ins.alive()) ||
         (carries(root, "kyNative") && !kyFramework::kyNative::ins.alive()) ||
         (carries(root, "ky_update") && !kyFramework::ky_update::ins.alive());
}

void buildRoots(bool missingOnly) {
  const engine::AssetResolver resolver;
  for (const auto& root : Roots())
    if (!missingOnly || missing(root)) engine::BuildObjectTree(root, nullptr, resolver);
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
  // Parsed once, at the first successful call; bad text or a missing "roots" throws, and the next
  // call parses again.
  static const nlohmann::ordered_json roots = nlohmann::ordered_json::parse(kSceneText).at("roots");
  return roots;
}

void Open() {
  Register();
  buildRoots(false);
}

bool ReviveRoots() {
  // Runs after every frame: the scene's description is walked only once something is gone.
  if (GameEntrance::ins.alive() && kyFramework::kyNative::ins.alive() && kyFramework::ky_update::ins.alive())
    return false;
  bool any = false;
  for (const auto& root : Roots()) any = any || missing(root);
  if (any) buildRoots(true);
  return any;
}

}  // namespace StartScene
