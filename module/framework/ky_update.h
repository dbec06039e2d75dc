#pragma once
// ky_update: the module's clock and its one queue of deferred main-thread work, a scene
// component with at most one live instance. Every callback it runs is guarded: a failure
// is reported with the key's text and the pass's name, and the step goes on (a tweener's
// finish action excepted, which ends the frame step).

#include <functional>

#include "module/framework/scheduler_core.h"

namespace kyFramework {

class ky_update : public SchedulerCore<ky_update, true> {
 public:
  static constexpr const char* kStartTag = "ky_update.Start";
  static constexpr const char* kStartText = "kyUpdate Init";

  // Runs the action; a failure goes to the debug-gated engine error log as its message
  // and then its stack text. Needs no instance; an empty action does nothing.
  static void TryRun(const std::function<void()>& action);
};

extern template class SchedulerCore<ky_update, true>;

}  // namespace kyFramework
