#pragma once
// The module's gated engine log. Debug, Warning and Error write only while isDebug is set
// (the start-up entry sets it); DebugJson always writes. nativeLog sends a log map to the
// host. The engine-log operations may be called from any thread.

#include <atomic>
#include <functional>
#include <string>

#include "module/framework/host_message.h"

namespace engine {
class Object;
}

class Loger {
 public:
  static inline std::atomic<bool> isDebug{false};

  static void init();

  // The engine log has no per-message context object; a given context is accepted for the
  // callers' sake and not shown.
  static void Debug(const std::string& message, const engine::Object* context = nullptr);
  static void Warning(const std::string& message, const engine::Object* context = nullptr);
  static void Error(const std::string& message, const engine::Object* context = nullptr);

  // Not gated: name + ":" + the value's JSON text, or name + ":null" without a value.
  static void DebugJson(const std::string& name, const kyFramework::Json* obj);
  // Not gated: the value's JSON text, or "null".
  static void DebugJson(const kyFramework::Json* obj);

  // Queues the map to the host as "uop_navite_log" on "pel".
  static void nativeLog(const kyFramework::StringMap& map);

 private:
  static inline std::function<void(const std::string&)> _errorHandler;  // reserved
  static inline bool isInit = false;
};
