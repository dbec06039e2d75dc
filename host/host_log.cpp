/*
 * Passes engine log lines to a C callback through a forwarder shared between this object and its
 * engine hook. The destructor removes the hook first and stops the forwarder second, so a line
 * already on its way ends at a null check.
 */
#include "host/host_log.h"

#include <mutex>
#include <string>

namespace host {

class HostLog::Forwarder {
 public:
  Forwarder(gamemodule_log_fn callback, void* user, int level) : callback_(callback), user_(user), level_(level) {}

  void write(engine::LogType type, const std::string& message, const std::string& stack) {
    const int level = type == engine::LogType::Error     ? GAMEMODULE_LOG_ERROR
                      : type == engine::LogType::Warning ? GAMEMODULE_LOG_WARNING
                                                         : GAMEMODULE_LOG_INFO;
    // Dropped before the lock is taken: level_ is set at construction and not changed afterwards.
    if (level < level_) return;
    std::lock_guard lock(mutex_);
    if (callback_) callback_(user_, level, message.c_str(), stack.c_str());
  }

  void stop() {
    // Waits for a callback in progress; once stop() returns, this forwarder does not enter the
    // host's function again.
    std::lock_guard lock(mutex_);
    callback_ = nullptr;
  }

 private:
  std::mutex mutex_;
  gamemodule_log_fn callback_;
  void* user_;
  int level_;
};

HostLog::HostLog(gamemodule_log_fn callback, void* user, int level)
    : forwarder_(std::make_shared<Forwarder>(callback, user, level)) {
  // The hook holds the forwarder: a line being written on another thread while this object
  // goes keeps it alive, and finds it stopped.
  hook_ = engine::Debug::AddHook(
      [forwarder = forwarder_](engine::LogType type, const std::string& message, const std::string& stack) {
        forwarder->write(type, message, stack);
      });
}

HostLog::~HostLog() {
  engine::Debug::RemoveHook(hook_);
  forwarder_->stop();
}

}  // namespace host
