#pragma once
// Runs an action after a delay of game time, on this component's routines. Start-up adds
// one to its entry object and reaches it through Instance.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Manager {

class WaitForTimeManage : public engine::Behaviour {
 public:
  // The last component created; a weak handle, so a destroyed one reads as absent.
  static inline engine::Ref<WaitForTimeManage> Instance;

  WaitForTimeManage();

  // Waits `time` seconds (a wait of 0 still resumes in a later frame), then calls func once.
  void SetWaitForTime(float time, std::function<void()> func);
  // Only records the request; waits already running still run their action.
  void StopWait() { stop = true; }

 private:
  bool stop = false;
};

}  // namespace Manager
