/*
 * Hooks into the engine's log for the life of the object and copies each message it is handed into
 * one vector. A mutex covers the hook's writes and the readers, which return copies, so a test can
 * query while other threads log.
 */
#include "tests/support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::Debug::SetEcho(false);
  hook_ = engine::Debug::AddHook([this](engine::LogType type, const std::string& message, const std::string& stack) {
    std::lock_guard lock(mutex_);
    entries_.push_back({type, message, stack});
  });
}

LogCapture::~LogCapture() {
  // The hook captures `this`, so it is removed before the members it writes to are destroyed.
  engine::Debug::RemoveHook(hook_);
  engine::Debug::SetEcho(true);
}

std::vector<LogEntry> LogCapture::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::messages(engine::LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.type == type) out.push_back(e.message);
  return out;
}

bool LogCapture::contains(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  for (auto& e : entries_)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace testing_support
