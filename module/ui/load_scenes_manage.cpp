#include "module/ui/load_scenes_manage.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/player.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "module/content/resource_manager.h"

namespace {

// Loads the scene beside the open ones and lets it activate once the load is at 0.9. Only
// success is reported: a scene the bundle does not hold never calls finish.
engine::Routine additiveLoad(std::string name, LoadScenesManage::Finish finish) {
  std::shared_ptr<engine::AsyncOperation> load =
      engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
  if (!load) co_return;
  load->allowSceneActivation = false;
  while (load->progress() < 0.9f) co_yield nullptr;
  engine::Debug::Log(load->isDone() ? "加载并跳转完成！" : "还未加载并跳转完成！");
  load->allowSceneActivation = true;
  if (finish) finish(true);
}

}  // namespace

void LoadScenesManage::dropDeadCanvases() {
  // The keys are collected first and removed afterwards, so CanvasList is not changed while it is
  // being walked.
  std::vector<std::string> dead;
  for (auto& [key, canvas] : CanvasList)
    if (!canvas.alive()) dead.push_back(key);
  for (auto& key : dead) CanvasList.Remove(key);
}

void LoadScenesManage::AddCanvas(const std::string& name, engine::GameObject* canvas) {
  if (!canvas || !canvas->alive()) return;
  dropDeadCanvases();
  // TryAdd keeps a live canvas already filed under the name; a dead one was dropped just above, so
  // its key is free again.
  CanvasList.TryAdd(name, engine::Ref<engine::GameObject>(canvas));
}

void LoadScenesManage::LoadScene(const std::string& name, Finish finish, const std::string& oldname,
                                 engine::GameObject* Canvas) {
  scene_anme = name;
  dropDeadCanvases();
  if (CanvasList.ContainsKey(name)) {
    for (auto& [key, canvas] : CanvasList) canvas->SetActive(key == name);
    engine::Debug::Log("============已经存在scence:" + name);
    if (finish) finish(true);
    return;
  }
  if (!oldname.empty() && Canvas && Canvas->alive()) {
    Canvas->SetActive(false);
    // A key that is taken is the caller's mistake: the duplicate-key error reaches it and
    // nothing is loaded.
    CanvasList.Add(oldname, engine::Ref<engine::GameObject>(Canvas));
  }
  engine::Debug::Log("============不存在scence:" + name);
  // The bundle is asked of the resource manager's instance: without one the caller gets a
  // null reference.
  Manager::ResourceManager* resources = Manager::ResourceManager::Instance();
  if (!resources) engine::throwNullReference();
  engine::Ref<Manager::ResourceManager> host(resources);
  // The resource manager answers only when the bundle is in.
  resources->LoadScene(name, [host, finish](const std::optional<std::string>& loaded) {
    if (loaded && host.alive()) host->StartCoroutine(additiveLoad(*loaded, finish));
  });
}

void LoadScenesManage::QuitProject() {
  // Does nothing when there is no current player.
  if (engine::Player* player = engine::Player::currentOrNull()) player->quit();
}
