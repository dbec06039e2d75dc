#pragma once
// destroyListener: a component that scripts (and the skeletal-animation wrapper) add to an
// object to learn when it is destroyed. Nothing runs while no game manager lives, so
// nothing fires during a game's tear-down or after it.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace kyFramework {

class destroyListener : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  // The callbacks added, run in the order added (a script reads them as one delegate).
  std::vector<Callback> EventDestroy;

  // The object's destroyListener (added when it has none), with _event appended to its
  // EventDestroy.
  static void AddListener(engine::GameObject* _go, Callback _event);
  // The same, with EventDestroy set to _event alone.
  static void SetListener(engine::GameObject* _go, Callback _event);
  // Destroys the object's destroyListener, which runs EventDestroy once as it goes.
  static void RemoveListener(engine::GameObject* _go);

  void OnDestroy() override;

 private:
  static destroyListener& of(engine::GameObject* _go);
};

}  // namespace kyFramework
