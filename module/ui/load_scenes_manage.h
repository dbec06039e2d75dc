#pragma once
// Switching between additively loaded scenes by their canvases: a registry from scene key
// to canvas object, where the first registration of a key wins. Showing a registered scene
// activates its canvas and hides the others; an unregistered one is loaded beside the open
// scenes.
//
// The registry never hands out a destroyed canvas: dead entries are dropped before each
// use, and a key whose canvas is gone counts as unregistered.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"

class LoadScenesManage {
 public:
  using Finish = std::function<void(bool)>;

  static inline engine::OrderedDictionary<std::string, engine::Ref<engine::GameObject>> CanvasList;
  // The last requested scene; nothing reads it.
  static inline std::string scene_anme = "Entrance";
  // The number of players of the current game; it picks the key a game scene's canvas
  // registers under. Nothing in the module sets it.
  static inline int pCout = 0;

  // Registers a live canvas unless the key holds a live one already.
  static void AddCanvas(const std::string& name, engine::GameObject* canvas);

  // A registered scene: its canvas shown, every other one hidden, finish(true) at once.
  // Otherwise `Canvas` (when alive, with a non-empty oldname) is hidden and registered under
  // oldname (a taken oldname throws ArgumentException, before anything loads), the scene's
  // content bundle is loaded, then the scene itself beside the open ones with its
  // activation held until the load reaches 0.9; then the activation is let go and
  // finish(true) runs, a frame or more before the scene is active. finish only ever hears
  // success: a bundle or scene that cannot be loaded never calls it.
  static void LoadScene(const std::string& name, Finish finish, const std::string& oldname, engine::GameObject* Canvas);

  // Asks the engine to quit the application.
  static void QuitProject();

 private:
  static void dropDeadCanvases();
};
