#pragma once
// The client of the crash-reporting service. The service itself lies outside the engine; the
// client keeps what it was told (the application id, whether the handler of uncaught
// exceptions is on, the level of automatic reports, the user id and the scene data), which
// is what a desktop host can show. Callable from any thread.

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The levels of automatic reports, lowest first.
enum class CrashReportLevel { Log = 0, Debug, Info, Warning, Assert, Error, Exception };

struct CrashReporterState {
  bool initialised = false;
  std::string appId;
  bool uncaughtExceptionHandler = false;
  CrashReportLevel autoReportLevel = CrashReportLevel::Log;
  std::string userId;
  // In the order first added; adding a name again replaces its value in place.
  std::vector<std::pair<std::string, std::string>> sceneData;
};

class CrashReporter {
 public:
  static void Init(const std::string& appId);
  static void EnableUncaughtExceptionHandler();
  static void SetAutoReportLevel(CrashReportLevel level);
  static void SetUserId(const std::string& userId);
  static void AddSceneData(const std::string& name, const std::string& value);

  static CrashReporterState state();
  // Back to a client that was never started.
  static void Reset();
};

}  // namespace engine
