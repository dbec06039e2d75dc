#pragma once
// The notification that the active scene changed, with the scene that was active and the
// one that is now. It is raised at the start of a frame, right after the scene loads of
// that frame start (so a single load's activation is heard in the frame it happens), and
// for a change made by SceneManager::SetActiveScene at the next frame start.
//
// Subscriptions are keyed: adding under a key already present replaces its handler in
// place, so removing and adding again keeps exactly one. Handlers run in the order they
// were first added; one that throws is logged and the others still run.

#include <functional>

#include "engine/scene/scene_manager.h"

namespace engine {

class ActiveSceneChanged {
 public:
  using Handler = std::function<void(const Scene& previous, const Scene& active)>;

  static void Add(const void* key, Handler handler);
  static bool Remove(const void* key);
  static int count();
};

}  // namespace engine
