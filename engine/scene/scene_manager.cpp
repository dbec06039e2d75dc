/*
 * Keeps the open scenes of a player and carries out loads and unloads from one queue. Requests
 * just append a job, which a frame pump works off later, so the scene list does not change during
 * the call that asks. Scene builders sit in a table shared by all players, while the open list and
 * the queue belong to a service of the current player. Which scene is active is held by the player
 * as a handle, and lookups match it against the open list.
 */
#include "engine/scene/scene_manager.h"

#include "engine/content/asset_bundle.h"
#include "engine/content/object_tree.h"
#include "engine/core/debug.h"
#include "engine/core/ordered_dictionary.h"

namespace engine {
namespace {

// A function-local static is built on first use, so scenes can be registered from other files'
// static initialisers in any order.
OrderedDictionary<std::string, std::function<void()>>& registeredScenes() {
  static OrderedDictionary<std::string, std::function<void()>> scenes;
  return scenes;
}

SceneAsset* findSceneAsset(const std::string& name) {
  for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles())
    for (const std::string& scene : bundle->GetAllScenePaths())
      if (scene == name) return bundle->LoadScene(name);
  return nullptr;
}

// The open scenes and the queue of loads and unloads of one player.
class SceneService : public PlayerService {
 public:
  explicit SceneService(Player& player) : player_(player) {
    // The scene the player already has active gets an entry of its own, so a lookup finds it and a
    // single load clears it like the others.
    open_.push_back({player.activeScene(), std::string(), true});
    pumpId_ = player_.addFramePump([this] { pump(); });
  }
  // The pump captures this, so it must be gone before the service is.
  ~SceneService() override { player_.removeFramePump(pumpId_); }

  struct Job {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    bool unload = false;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::function<void()> build;  // a registered scene
    Ref<SceneAsset> asset;        // a scene of a bundle
  };

  void enqueue(Job job) { jobs_.push_back(std::move(job)); }
  std::vector<Scene>& open() { return open_; }

 private:
  void pump() {
    // One job reaches its end per frame start; a job waiting at its gate holds the rest back.
    if (jobs_.empty()) return;
    Job& job = jobs_.front();
    if (job.unload) {
      unload(job.name);
    } else {
      job.operation->setProgress(0.9f);
      if (!job.operation->allowSceneActivation) return;
      activate(job);
    }
    // The operation is copied out because erasing the job ends the reference to it; by the time it
    // completes, the job has left the queue.
    auto operation = job.operation;
    jobs_.erase(jobs_.begin());
    operation->complete();
  }

  void activate(Job& job) {
    // The bundle scene may have gone since the request. Checking before the single-load teardown
    // leaves the open scenes untouched, though the operation still completes.
    if (!job.build && !job.asset.alive()) {
      Debug::LogError("The scene '" + job.name + "' is no longer loaded.");
      return;
    }
    if (job.mode == LoadSceneMode::Single) {
      for (auto& scene : open_) player_.destroySceneObjects(scene.handle);
      open_.clear();
    }
    SceneHandle handle = nextHandle_++;
    open_.push_back({handle, job.name, true});
    // The new scene is active while its objects are built, so that they land in it; the previous
    // handle is kept for an additive load.
    SceneHandle previous = player_.activeScene();
    player_.setActiveScene(handle);
    try {
      if (job.build) {
        job.build();
      } else {
        for (auto& root : job.asset->roots())
          if (root.is_object()) BuildObjectTree(root, nullptr, AssetResolver(job.asset->bundleName()));
      }
    } catch (const std::exception& e) {
      // A builder that throws leaves the scene open with whatever it had made.
      Debug::LogException(e);
    }
    if (job.mode == LoadSceneMode::Additive) player_.setActiveScene(previous);
  }

  void unload(const std::string& name) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
      if (it->name != name) continue;
      // Copied before the erase, which invalidates the iterator. With scenes 1 and 2 open and 2
      // active, unloading 2 makes 1 active.
      SceneHandle handle = it->handle;
      open_.erase(it);
      player_.destroySceneObjects(handle);
      if (player_.activeScene() == handle && !open_.empty()) player_.setActiveScene(open_.front().handle);
      return;
    }
  }

  Player& player_;
  std::vector<Scene> open_;
  std::vector<Job> jobs_;
  SceneHandle nextHandle_ = 1;
  Player::PumpId pumpId_ = 0;
};

SceneService& service() { return Player::current().service<SceneService>(); }

}  // namespace

void SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
  registeredScenes().Set(name, std::move(build));
}

bool SceneManager::IsSceneKnown(const std::string& name) {
  return registeredScenes().ContainsKey(name) || findSceneAsset(name) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  SceneService::Job job;
  job.name = name;
  job.mode = mode;
  // A registered scene hides a bundle's scene of the same name. The builder is copied, so
  // registering the name again does not alter a queued load.
  if (auto* build = registeredScenes().find(name)) {
    job.build = *build;
  } else if (SceneAsset* asset = findSceneAsset(name)) {
    job.asset = Ref<SceneAsset>(asset);
  } else {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is neither registered nor in a loaded bundle.");
    return nullptr;
  }
  job.operation = std::make_shared<AsyncOperation>();
  auto operation = job.operation;
  service().enqueue(std::move(job));
  return operation;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return LoadSceneAsync(name, mode) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto& open = service().open();
  bool found = false;
  for (auto& s : open) found = found || s.name == name;
  if (!found || open.size() < 2) return nullptr;
  SceneService::Job job;
  job.name = name;
  job.unload = true;
  job.operation = std::make_shared<AsyncOperation>();
  auto operation = job.operation;
  service().enqueue(std::move(job));
  return operation;
}

Scene SceneManager::GetActiveScene() {
  SceneHandle active = Player::current().activeScene();
  for (auto& s : service().open())
    if (s.handle == active) return s;
  return {};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
  for (auto& s : service().open()) {
    // The handle alone decides; an outdated name or flag in the argument does not matter.
    if (s.handle == scene.handle) {
      Player::current().setActiveScene(s.handle);
      return true;
    }
  }
  return false;
}

int SceneManager::sceneCount() { return int(service().open().size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& open = service().open();
  if (index < 0 || index >= int(open.size())) return {};
  return open[std::size_t(index)];
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  // Additive loads can open the same name twice; the earliest opened is returned.
  for (auto& s : service().open())
    if (s.name == name) return s;
  return {};
}

}  // namespace engine
