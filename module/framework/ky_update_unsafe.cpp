/*
 * Instantiates the scheduler template for ky_update_unsafe with Guarded set to false.
 */
#include "module/framework/ky_update_unsafe.h"

#include "module/framework/scheduler_core_impl.h"

namespace kyFramework {

template class SchedulerCore<ky_update_unsafe, false>;

}  // namespace kyFramework
