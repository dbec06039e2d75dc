#pragma once
// ky_update_unsafe: the scheduler's twin without guards, with its own instance, time and
// tables. A callback that throws ends the frame step (a throwing delayed call stays queued
// and is due again next frame); a throwing quit action ends the quit run. error_remove is
// kept and never read.

#include "module/framework/scheduler_core.h"

namespace kyFramework {

class ky_update_unsafe : public SchedulerCore<ky_update_unsafe, false> {
 public:
  static constexpr const char* kStartTag = "ky_update_unsafe.Start";
  static constexpr const char* kStartText = "kyUpdateUnsafe Init";
};

extern template class SchedulerCore<ky_update_unsafe, false>;

}  // namespace kyFramework
