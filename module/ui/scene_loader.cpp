#include "module/ui/scene_loader.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/scene/active_scene_changed.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"

namespace {

// The key of the one subscription to the active-scene notification.
const char kSubscription = 0;

// Calls a copy: the callback may start another load, which replaces onFinsh.
void reportSuccess() {
  if (auto finish = sceneLoader::onFinsh) finish(true);
}

}  // namespace

void sceneLoader::subscribe() {
  engine::ActiveSceneChanged::Remove(&kSubscription);
  engine::ActiveSceneChanged::Add(&kSubscription, &sceneLoader::onLoadScene);
}

void sceneLoader::LoadScene(const std::string& name, Finish finish, bool _reserve) {
  subscribe();
  scene_anme = name;
  onFinsh = std::move(finish);
  Reserve = _reserve;
  // The loader goes on the scheduler's object: without a live scheduler the caller gets the
  // failure (the settings above stay).
  kyFramework::ky_update* scheduler = kyFramework::ky_update::ins.tryGet();
  if (!scheduler) engine::throwNullReference();
  scheduler->gameObject()->AddComponent<sceneLoader>();
}

void sceneLoader::Start() {
  engine::Object::Destroy(this);
  if (!scene.empty()) scene_anme = scene;
  std::string name = scene_anme;
  Loger::Debug("load_scene:" + name);
  // Success is heard through the active-scene notification, and only success is reported.
  engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
}

void sceneLoader::onLoadScene(const engine::Scene&, const engine::Scene& b) {
  if (b.name == scene_anme) reportSuccess();
}
