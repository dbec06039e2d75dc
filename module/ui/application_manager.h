#pragma once
// Forwards the application's pause (true) and resume (false) to a callback the scripts set.

#include <functional>

#include "engine/core/component.h"

class ApplicationManager : public engine::Behaviour {
 public:
  static inline std::function<void(bool)> PauseEvent;

  void OnApplicationPause(bool pause) override;
  // The callback is dropped with the component's object.
  void OnDestroy() override;
};
