/*
 * Checks the calling thread through MonoRuntime, so MainThreadOnly::call throws before its bound
 * function runs.
 */
#include "scripting/binding/main_thread_only.h"

#include "engine/core/exception.h"
#include "scripting/runtime/mono_runtime.h"

namespace scripting {

void requireMainThread() {
  if (!MonoRuntime::onMainThread())
    throw engine::InvalidOperationException("This member may only be called from the main thread.");
}

}  // namespace scripting
