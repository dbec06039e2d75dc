#pragma once
// Runs a list of actions one after another with a fixed pause after each, then a finishing
// action, on this component's routines.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace Manager {

class WaitForTimeLoopManage : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  using ActionList = std::vector<Action>;

  // The first action runs inside the call; the k-th runs k × time seconds later and finsh
  // after the last pause (at once for an empty or absent list). The list is shared: actions
  // appended while the routine runs are run too.
  void Play(float time, std::shared_ptr<ActionList> func, Action finsh);
  // The same over a list kept elsewhere (a script's own list), read through its length and
  // its elements at each step; an empty `count` stands for no list.
  struct ActionSource {
    std::function<std::size_t()> count;
    std::function<Action(std::size_t)> at;
  };
  void Play(float time, ActionSource func, Action finsh);
  // Stops every routine of this component; pending actions and finishing actions never run.
  void Stop() { StopAllCoroutines(); }
};

}  // namespace Manager
