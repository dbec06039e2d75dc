#pragma once
// The engine log: three levels, callable from any thread, and hooks that receive every
// message (the in-game console and the tests listen here).

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class LogType { Info, Warning, Error };

class Debug {
 public:
  using Hook = std::function<void(LogType, const std::string& message, const std::string& stack)>;
  using HookId = std::uint64_t;

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  // Error level: the message, then the stack text of the exception.
  static void LogException(const std::exception& e);
  static void Write(LogType type, const std::string& message, const std::string& stack = {});

  // Hooks run on the logging thread, outside the log's lock; they may log themselves.
  static HookId AddHook(Hook hook);
  static void RemoveHook(HookId id);

  // Whether messages are also written to standard error (on by default).
  static void SetEcho(bool on);
};

}  // namespace engine
