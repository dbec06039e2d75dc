/*
 * Records what the application tells the crash-reporting client in one process-wide state. Every
 * public call takes the same mutex for its whole duration, so callers on different threads see
 * complete updates.
 */
#include "engine/platform/crash_reporter.h"

#include <mutex>

namespace engine {
namespace {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}

// The reference is valid only under mutex(), so callers lock before asking for it.
CrashReporterState& current() {
  static CrashReporterState state;
  return state;
}

}  // namespace

void CrashReporter::Init(const std::string& appId) {
  std::lock_guard lock(mutex());
  current().initialised = true;
  current().appId = appId;
}

void CrashReporter::EnableUncaughtExceptionHandler() {
  std::lock_guard lock(mutex());
  current().uncaughtExceptionHandler = true;
}

void CrashReporter::SetAutoReportLevel(CrashReportLevel level) {
  std::lock_guard lock(mutex());
  current().autoReportLevel = level;
}

void CrashReporter::SetUserId(const std::string& userId) {
  std::lock_guard lock(mutex());
  current().userId = userId;
}

// Setting "level" to "1" and then to "2" leaves one entry, "2", in its first position.
void CrashReporter::AddSceneData(const std::string& name, const std::string& value) {
  std::lock_guard lock(mutex());
  for (auto& entry : current().sceneData) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  current().sceneData.emplace_back(name, value);
}

// Returns a copy, made before the lock is released.
CrashReporterState CrashReporter::state() {
  std::lock_guard lock(mutex());
  return current();
}

void CrashReporter::Reset() {
  std::lock_guard lock(mutex());
  current() = CrashReporterState();
}

}  // namespace engine
