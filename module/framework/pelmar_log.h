#pragma once
// The host log. Every call sends a one-entry map to the host ("uop_navite_log" on "pel",
// in a later frame with the bridge's other messages) and echoes the line to the engine log
// at once, whatever Loger::isDebug says. The place tag follows the key word directly:
// "uLog" + tag, "uWarn" + tag, "uError" + tag; an exception adds "uStackTrace".
// Main thread only.

#include <exception>
#include <string>

#include "module/framework/host_message.h"

class Pelmar_log {
 public:
  // Info texts longer than this many UTF-16 units are cut, never inside a surrogate pair.
  static constexpr std::size_t kInfoLimit = 500;
  // Error and stack texts longer than this many bytes keep their first and last halves of
  // it, with a line in between that says how many bytes were cut (a runaway recursion's
  // stack text would otherwise reach the host whole on every frame).
  static constexpr std::size_t kStackLimit = 16 * 1024;
  static std::string capped(const std::string& text);

  static void l(const std::string& log, const std::string& d = "");
  static void w(const std::string& warn, const std::string& d = "");
  static void e(const std::string& error, const std::string& d = "");
  static void e(const std::exception& e, const std::string& d = "");
  // The exception form, from its parts.
  static void e(const std::string& message, const std::string& stackTrace, const std::string& d);
};
