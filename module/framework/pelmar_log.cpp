/*
 * Hands each log entry to the host as a map and then writes it to the engine log, with the tag d
 * in the map key and in brackets before the message. Long texts are shortened first, so both
 * places get the same shortened text.
 */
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

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// With a limit of 100, an ASCII text of 250 bytes keeps bytes 0 to 49 and 200 to 249, and the
// marker reports 150 bytes cut. The marker comes on top of the limit.
std::string Pelmar_log::capped(const std::string& text) {
  if (text.size() <= kStackLimit) return text;
  // Cut between UTF-8 sequences, never inside one.
  std::size_t headEnd = kStackLimit / 2;
  while (headEnd > 0 && continuationByte(text[headEnd])) --headEnd;
  std::size_t tailStart = text.size() - kStackLimit / 2;
  while (tailStart < text.size() && continuationByte(text[tailStart])) ++tailStart;
  return text.substr(0, headEnd) + "\n[... " + std::to_string(tailStart - headEnd) + " bytes cut ...]\n" +
         text.substr(tailStart);
}

void Pelmar_log::l(const std::string& log, const std::string& d) {
  // This limit counts UTF-16 units, while capped counts bytes.
  std::string text = engine::utf16Length(log) > kInfoLimit ? engine::cutToUtf16Units(log, kInfoLimit) : log;
  sendEntry("uLog" + d, text);
  engine::Debug::Log("[" + d + "]" + text);
}

void Pelmar_log::w(const std::string& warn, const std::string& d) {
  const std::string text = capped(warn);
  sendEntry("uWarn" + d, text);
  engine::Debug::LogWarning("[" + d + "]" + text);
}

void Pelmar_log::e(const std::string& error, const std::string& d) {
  const std::string text = capped(error);
  sendEntry("uError" + d, text);
  engine::Debug::LogError("[" + d + "]" + text);
}

void Pelmar_log::e(const std::exception& e, const std::string& d) {
  // The parameter hides the function name e, hence the qualified call.
  Pelmar_log::e(std::string(e.what()), engine::stackTraceOf(e), d);
}

void Pelmar_log::e(const std::string& message, const std::string& stackTrace, const std::string& d) {
  const std::string text = capped(message);
  const std::string stack = capped(stackTrace);
  // One map carries both entries, so message and stack go to the host together.
  kyFramework::StringMap map;
  map.Set("uError" + d, text);
  map.Set("uStackTrace", stack);
  Loger::nativeLog(map);
  engine::Debug::LogError("[" + d + "]" + text);
  engine::Debug::LogError(stack);
}
