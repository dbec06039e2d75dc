#pragma once
// A one-shot loader that replaces the open scenes with one scene and reports when a scene of
// that name has become active. LoadScene puts a loader on the scheduler's object; the
// loader loads in its first frame and removes itself. A loader placed in a scene loads its
// own `scene` (when set) in the same way.
//
// onFinsh stays set after it ran: every later activation of a scene of that name reports
// again. Only success is reported: a load that cannot start (no scheduler, an unknown scene)
// or that ends without the scene active never calls it.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/scene/scene_manager.h"

class sceneLoader : public engine::Behaviour {
 public:
  using Finish = std::function<void(bool)>;

  static inline std::string scene_anme = "Entrance";
  static inline Finish onFinsh;
  // Kept; nothing reads it.
  static inline bool Reserve = false;

  // Overrides scene_anme when not empty.
  std::string scene;

  static void LoadScene(const std::string& name, Finish finish, bool _reserve);

  void Start() override;

 private:
  static void onLoadScene(const engine::Scene& a, const engine::Scene& b);
  static void subscribe();
};
