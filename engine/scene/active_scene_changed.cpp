#include "engine/scene/active_scene_changed.h"

#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/player.h"

namespace engine {
namespace {

// Watches the active scene of one player from a frame pump that runs after the scene
// manager's own (which loads and activates).
class ActiveSceneWatch : public PlayerService {
 public:
  explicit ActiveSceneWatch(Player& player) : player_(player) {
    // The scene manager's pump first, so that this one sees its activations.
    last_ = SceneManager::GetActiveScene();
    lastHandle_ = player.activeScene();
    pump_ = player.addFramePump([this] { check(); });
  }
  ~ActiveSceneWatch() override { player_.removeFramePump(pump_); }

  std::vector<std::pair<const void*, ActiveSceneChanged::Handler>> handlers;

 private:
  void check() {
    if (player_.activeScene() == lastHandle_) return;
    Scene previous = last_;
    Scene still = SceneManager::GetSceneByName(previous.name);
    previous.isLoaded = still.isLoaded && still.handle == previous.handle;
    last_ = SceneManager::GetActiveScene();
    lastHandle_ = player_.activeScene();
    auto snapshot = handlers;
    for (auto& [key, handler] : snapshot) {
      try {
        handler(previous, last_);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
  }

  Player& player_;
  Scene last_;
  SceneHandle lastHandle_ = 0;
  Player::PumpId pump_ = 0;
};

ActiveSceneWatch& watch() { return Player::current().service<ActiveSceneWatch>(); }

}  // namespace

void ActiveSceneChanged::Add(const void* key, Handler handler) {
  auto& handlers = watch().handlers;
  for (auto& entry : handlers) {
    if (entry.first == key) {
      entry.second = std::move(handler);
      return;
    }
  }
  handlers.emplace_back(key, std::move(handler));
}

bool ActiveSceneChanged::Remove(const void* key) {
  return std::erase_if(watch().handlers, [&](auto& entry) { return entry.first == key; }) > 0;
}

int ActiveSceneChanged::count() { return static_cast<int>(watch().handlers.size()); }

}  // namespace engine
