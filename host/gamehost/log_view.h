#pragma once
// What gamehost shows of the engine log. By default the game's own lines (what its scripts
// log), each as one line from the level asked for on; the engine's and the module's own lines
// only when asked (a normal start logs some at error level that are no failure); the stack
// text under a line only when asked.

#include <optional>
#include <string>

#include "engine/core/debug.h"

namespace gamehost {

// --log-level: the least level shown; None shows no log line at all.
enum class LogLevel { Info, Warning, Error, None };
std::optional<LogLevel> parseLogLevel(const std::string& text);

struct LogView {
  LogLevel least = LogLevel::Info;
  bool engineLines = false;  // --engine-log: the engine's and the module's own lines too
  bool stacks = false;       // --log-stacks: the stack text under each line

  // The text to print for one log message (lines ending in '\n'), or empty when it is not shown.
  std::string format(engine::LogType type, bool fromScript, const std::string& message, const std::string& stack) const;
};

}  // namespace gamehost
