#pragma once
// Scenes by name: those registered by code and those held by loaded bundles. A load is
// asynchronous: at the next frame's start it reaches progress 0.9 and, while
// allowSceneActivation is set, becomes active at once (otherwise at the first frame start
// after the gate opens). A single load first destroys every open scene's objects (those
// kept across loads stay); an additive load adds the scene beside the open ones. Loads
// complete one after another, in the order asked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/player.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
  SceneHandle handle = 0;
  std::string name;
  bool isLoaded = false;
  bool IsValid() const { return isLoaded; }
};

class SceneManager {
 public:
  // A scene built by code; its builder makes the root objects (into the new scene).
  static void RegisterScene(const std::string& name, std::function<void()> build);
  static bool IsSceneKnown(const std::string& name);

  // Null, with an error log, for a scene that is neither registered nor in a loaded bundle.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // The same, without waiting for it: the scene is there from the next frame on.
  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the open scene's objects at the next frame's start; null when it is not open
  // or is the only open scene.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& scene);
  static int sceneCount();
  // Open scenes in opening order; an invalid scene outside the range.
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);
};

}  // namespace engine
