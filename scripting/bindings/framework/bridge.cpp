// kyFramework.kyNative (the host bridge), kyFramework.native_android.SendToJava, Loger (the
// gated engine log), ky_PlayerPrefs (host-backed preferences) and the script-callable parts
// of AppConst.
#include "engine/core/debug.h"
#include "module/framework/app_const.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_player_prefs.h"
#include "module/framework/loger.h"
#include "module/framework/native_android.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/main_thread_only.h"
#include "scripting/json/json_values.h"
#include "scripting/runtime/managed_exception.h"

namespace {

using kyFramework::kyNative;
using kyFramework::StringMap;
using scripting::MemberOptions;

const char* const kJsonListener = "global::System.Action<global::Engine.JsonData>";

// Keys and values side by side; null keys for no map.
std::optional<StringMap> mapOf(const std::optional<std::vector<std::string>>& keys,
                               const std::vector<std::string>& values) {
  if (!keys) return std::nullopt;
  if (keys->size() != values.size()) throw engine::ArgumentException("every key needs a value");
  StringMap map;
  for (std::size_t i = 0; i < keys->size(); ++i) map.Set((*keys)[i], values[i]);
  return map;
}

// The host's entry; a refused text is reported by the bridge's own error line.
void sendToGame(kyNative& bridge, const std::string& data) { bridge.SendToGame(data); }
void addListener(const std::string& key, kyNative::Listener action) { kyNative::AddListener(key, std::move(action)); }
void sendToNative(const std::string& key, const std::string& method, std::optional<std::vector<std::string>> keys,
                  std::vector<std::string> values) {
  auto map = mapOf(keys, values);
  kyNative::SendToNative(key, method, map ? &*map : nullptr);
}
void testSendMap(const std::string& key, const std::string& method, std::optional<std::vector<std::string>> keys,
                 std::vector<std::string> values) {
  auto map = mapOf(keys, values);
  kyNative::testSendToGame(key, method, map ? &*map : nullptr);
}
void testSendText(const std::string& key, const std::string& method, const std::string& msg) {
  kyNative::testSendToGame(key, method, msg);
}
void sendToJava(const std::string& key, const std::string& method, std::optional<std::vector<std::string>> keys,
                std::vector<std::string> values) {
  auto map = mapOf(keys, values);
  kyFramework::native_android::SendToJava(key, method, map ? &*map : nullptr);
}

std::string textOf(MonoObject* message) { return message ? scripting::describeManagedObject(message) : ""; }
// What scripts log is marked as the game's own (engine::Debug::ScriptScope).
void logDebug(MonoObject* message) {
  engine::Debug::ScriptScope script;
  Loger::Debug(textOf(message));
}
void logError(MonoObject* message) {
  engine::Debug::ScriptScope script;
  Loger::Error(textOf(message));
}
void logWarning(MonoObject* message) {
  engine::Debug::ScriptScope script;
  Loger::Warning(textOf(message));
}
void logDebugAt(MonoObject* message, engine::Object* context) {
  engine::Debug::ScriptScope script;
  Loger::Debug(textOf(message), context);
}
void logWarningAt(MonoObject* message, engine::Object* context) {
  engine::Debug::ScriptScope script;
  Loger::Warning(textOf(message), context);
}
void logErrorAt(MonoObject* message, engine::Object* context) {
  engine::Debug::ScriptScope script;
  Loger::Error(textOf(message), context);
}
bool isDebug() { return Loger::isDebug.load(); }
void setIsDebug(bool value) { Loger::isDebug.store(value); }
void nativeLog(std::optional<std::vector<std::string>> keys, std::vector<std::string> values) {
  Loger::nativeLog(mapOf(keys, values).value_or(StringMap()));
}
// The JSON text comes from the facade's mapper (ToJsonNotEmpty); null for none.
void debugJsonText(std::optional<std::string> json) {
  engine::Debug::ScriptScope script;
  engine::Debug::Log(json ? *json : "null");
}
void debugJsonNamed(const std::string& name, std::optional<std::string> json) {
  engine::Debug::ScriptScope script;
  engine::Debug::Log(name + ":" + (json ? *json : "null"));
}
void debugJsonFailure(const std::string& message) {
  engine::Debug::ScriptScope script;
  engine::Debug::Log("DebugJson error:" + message);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<kyNative>("kyFramework", "kyNative")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<SCRIPTING_STATIC_FIELD(&kyNative::ins)>("ins")
      .method<&kyNative::Awake>("Awake")
      .method<&kyNative::Start>("Start")
      .method<&sendToGame>("SendToGame", {"data"})
      .staticMethod<scripting::mainThreadOnly<&addListener>>("AddListener",
                                                             MemberOptions{"key", "action"}.withType(1, kJsonListener))
      .staticMethod<scripting::mainThreadOnly<&kyNative::RemoveListener>>("RemoveListener", {"key"})
      .staticMethod<scripting::mainThreadOnly<&sendToNative>>(
          "SendToNativeMap", MemberOptions{"key", "method", "keys", "values"}.asInternal())
      .staticMethod<scripting::mainThreadOnly<&kyNative::LogToNative>>("LogToNative", {"log"})
      .staticMethod<scripting::mainThreadOnly<&testSendMap>>(
          "TestSendMap", MemberOptions{"key", "method", "keys", "values"}.asInternal())
      .staticMethod<scripting::mainThreadOnly<&testSendText>>("testSendToGame", {"key", "method", "msg"})
      .staticMethod<&kyNative::Clear>("Clear")
      .staticMethod<&kyNative::RunningTime>("RunningTime");

  table.bindStaticClass("kyFramework", "native_android")
      .staticMethod<scripting::mainThreadOnly<&sendToJava>>(
          "SendToJavaMap", MemberOptions{"key", "method", "keys", "values"}.asInternal());

  table.bindManagedClass("", "Loger")
      .staticMethod<&logDebug>("Debug", {"message"})
      .staticMethod<&logError>("Error", {"message"})
      .staticMethod<&logWarning>("Warning", {"message"})
      .staticMethod<&logDebugAt>("Debug", {"message", "context"})
      .staticMethod<&logWarningAt>("Warning", {"message", "context"})
      .staticMethod<&logErrorAt>("Error", {"message", "context"})
      .staticMethod<&Loger::init>("init")
      .staticProperty<&isDebug, &setIsDebug>("isDebug")
      .staticMethod<&nativeLog>("NativeLogMap", MemberOptions{"keys", "values"}.asInternal())
      .staticMethod<&debugJsonText>("DebugJsonText", MemberOptions{"json"}.asInternal())
      .staticMethod<&debugJsonNamed>("DebugJsonNamed", MemberOptions{"name", "json"}.asInternal())
      .staticMethod<&debugJsonFailure>("DebugJsonFailure", MemberOptions{"message"}.asInternal());

  table.bindManagedClass("", "ky_PlayerPrefs")
      .staticMethod<&ky_PlayerPrefs::SendToGame>("SendToGame", {"data"})
      .staticMethod<&ky_PlayerPrefs::GetInt>("GetInt", MemberOptions{"key", "defaultValue"}.withDefault(1, "0"))
      .staticMethod<&ky_PlayerPrefs::GetFloat>("GetFloat", MemberOptions{"key", "defaultValue"}.withDefault(1, "0f"))
      .staticMethod<&ky_PlayerPrefs::GetString>("GetString",
                                                MemberOptions{"key", "defaultValue"}.withDefault(1, "\"\""))
      .staticMethod<&ky_PlayerPrefs::HasKey>("HasKey", {"key"})
      .staticMethod<&ky_PlayerPrefs::SetInt>("SetInt", {"key", "value"})
      .staticMethod<&ky_PlayerPrefs::SetFloat>("SetFloat", {"key", "value"})
      .staticMethod<&ky_PlayerPrefs::SetString>("SetString", {"key", "value"})
      .staticMethod<&ky_PlayerPrefs::DeleteKey>("DeleteKey", {"key"})
      .staticMethod<&ky_PlayerPrefs::DeleteAll>("DeleteAll")
      .staticMethod<&ky_PlayerPrefs::Save>("Save");

  // Util's members are bound where they are built; its reference-clearing helpers are the
  // facade's own.
  table.bindStaticClass("", "Util");

  table.bindManagedClass("", "AppConst")
      .staticMethod<&AppConst::deviceID>("deviceID")
      .staticMethod<&AppConst::appVersion>("appVersion")
      .staticMethod<&AppConst::lang>("lang")
      .staticMethod<&AppConst::OS>("OS");
}
