#pragma once
// A host's log callback as a hook on the engine log, for as long as this object lives: lines
// at the given level and above, one call at a time, and none once the object is gone (a
// worker thread may still be logging while the module is torn down).

#include <memory>

#include "engine/core/debug.h"
#include "gamemodule/gamemodule.h"

namespace host {

class HostLog {
 public:
  HostLog(gamemodule_log_fn callback, void* user, int level);
  ~HostLog();
  HostLog(const HostLog&) = delete;
  HostLog& operator=(const HostLog&) = delete;

 private:
  class Forwarder;
  std::shared_ptr<Forwarder> forwarder_;
  engine::Debug::HookId hook_ = 0;
};

}  // namespace host
