#pragma once
// The module's one lock. It guards exactly the worker's keyed action table and one-shot list
// and the RPC client's request queue and finished list, and is held only for the short
// container operations on them, never while an action, a request's work or a callback runs.

#include <mutex>

namespace kyFramework {

std::mutex& grpcLock();

}  // namespace kyFramework
