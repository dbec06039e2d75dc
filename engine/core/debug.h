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

  // Marks what this thread logs while it lives as written by game code (the script log
  // calls), so that a host can show the game's own lines apart from the engine's.
  class ScriptScope {
   public:
    ScriptScope();
    ~ScriptScope();
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;
  };
  // Inside a hook: whether the message being written came from game code.
  static bool FromScript();
};

}  // namespace engine
