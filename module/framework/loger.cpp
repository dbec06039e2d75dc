/*
 * Writes text to the engine log, the three plain levels only while isDebug is set, and passes log
 * maps to kyNative.
 */
#include "module/framework/loger.h"

#include "engine/core/debug.h"
#include "module/framework/ky_native.h"

void Loger::init() { isInit = true; }

void Loger::Debug(const std::string& message, const engine::Object* /*context*/) {
  if (isDebug) engine::Debug::Log(message);
}

void Loger::Warning(const std::string& message, const engine::Object* /*context*/) {
  if (isDebug) engine::Debug::LogWarning(message);
}

void Loger::Error(const std::string& message, const engine::Object* /*context*/) {
  if (isDebug) engine::Debug::LogError(message);
}

void Loger::DebugJson(const std::string& name, const kyFramework::Json* obj) {
  if (!obj) {
    engine::Debug::Log(name + ":null");
    return;
  }
  // A std::exception from the dump becomes a log line of its own, so a value that cannot be dumped
  // does not interrupt the caller.
  try {
    engine::Debug::Log(name + ":" + kyFramework::dumpCompact(*obj));
  } catch (const std::exception& e) {
    engine::Debug::Log(std::string("DebugJson error:") + e.what());
  }
}

// No handler here: what dumpCompact throws reaches the caller.
void Loger::DebugJson(const kyFramework::Json* obj) {
  engine::Debug::Log(obj ? kyFramework::dumpCompact(*obj) : "null");
}

void Loger::nativeLog(const kyFramework::StringMap& map) {
  kyFramework::kyNative::SendToNative("pel", "uop_navite_log", &map);
}
