#include "module/framework/pelmar_log.h"

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/text/utf16.h"
#include "module/framework/loger.h"

namespace {

void sendEntry(const std::string& name, const std::string& text) {
  kyFramework::StringMap map;
  map.Set(name, text);
  Loger::nativeLog(map);
}

}  // namespace

void Pelmar_log::l(const std::string& log, const std::string& d) {
  std::string text = engine::utf16Length(log) > kInfoLimit ? engine::cutToUtf16Units(log, kInfoLimit)
                                                           : log;
  sendEntry("uLog" + d, text);
  engine::Debug::Log("[" + d + "]" + text);
}

void Pelmar_log::w(const std::string& warn, const std::string& d) {
  sendEntry("uWarn" + d, warn);
  engine::Debug::LogWarning("[" + d + "]" + warn);
}

void Pelmar_log::e(const std::string& error, const std::string& d) {
  sendEntry("uError" + d, error);
  engine::Debug::LogError("[" + d + "]" + error);
}

void Pelmar_log::e(const std::exception& e, const std::string& d) {
  Pelmar_log::e(std::string(e.what()), engine::stackTraceOf(e), d);
}

void Pelmar_log::e(const std::string& message, const std::string& stackTrace,
                   const std::string& d) {
  kyFramework::StringMap map;
  map.Set("uError" + d, message);
  map.Set("uStackTrace", stackTrace);
  Loger::nativeLog(map);
  engine::Debug::LogError("[" + d + "]" + message);
  engine::Debug::LogError(stackTrace);
}
