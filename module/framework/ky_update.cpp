/*
 * Instantiates the guarded scheduler for ky_update and runs single actions so that an exception
 * they throw is reported instead of passed on.
 */
#include "module/framework/ky_update.h"

#include "module/framework/failure_report.h"
#include "module/framework/scheduler_core_impl.h"

namespace kyFramework {

template class SchedulerCore<ky_update, true>;

void ky_update::TryRun(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (...) {
    failureReport().debugError(currentExceptionMessage());
    failureReport().debugError(currentExceptionStack());
  }
}

}  // namespace kyFramework
