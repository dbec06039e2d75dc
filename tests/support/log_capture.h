#pragma once
// Captures every engine log message for the life of the object, and keeps the test
// output quiet while it does.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/debug.h"

namespace testing_support {

struct LogEntry {
  engine::LogType type;
  std::string message;
  std::string stack;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> entries() const;
  std::vector<std::string> messages(engine::LogType type) const;
  bool contains(const std::string& fragment) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
  engine::Debug::HookId hook_;
};

}  // namespace testing_support
