// kyFramework.kyNative (the host bridge), kyFramework.native_android.SendToJava, Loger (the
// gated engine log), ky_PlayerPrefs (host-backed preferences) and the script-callable parts
// of AppConst.
#include "engine/core/debug.h"
#include "engine/core/exception.h"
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

// The C# type of AddListener's action parameter, written as it has to stand in the facade. The
// global:: prefix makes the names resolve from the root, whatever namespace the generated class
// sits in.
const char* const kJsonListener = "global::System.Action<global::Engine.JsonData>";

// Keys and values side by side; null keys for no map.
std::optional<StringMap> mapOf(const std::optional<std::vector<std::string>>& keys,
                               const std::vector<std::string>& values) {
  // Absent keys mean no map at all, and values is then not looked at. An empty key list is
  // something else: it gives a map without entries.
  if (!keys) return std::nullopt;
  // Must come before the loop, which reads values by the index of keys: two keys with one value
  // would read past the end. Such a pair throws here instead.
  if (keys->size() != values.size()) throw engine::ArgumentException("every key needs a value");
  StringMap map;
  // Pairs entries by position: keys {"id", "lang"} with values {"7", "en"} give id = 7 and lang =
  // en. Entries are set in array order.
  for (std::size_t i = 0; i < keys->size(); ++i) map.Set((*keys)[i], values[i]);
  return map;
}

// The host's entry called from a script: a refused text is the bridge's error line and, for
// the script, an exception (only the host's own entry points keep a refusal to the log).
void sendToGame(kyNative& bridge, const std::string& data) {
  if (!bridge.SendToGame(data))
    throw engine::FormatException(
        "SendToGame refused the text: it is not a JSON object with a text \"key\" member "
        "within the nesting limit");
}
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
      .doc(
          "The host bridge: host messages (JSON texts with a \"key\" naming the channel) reach the one listener of "
          "their channel, and messages to the host are a channel, a method name and a map of texts. Both ways "
          "are deferred to a later frame through ky_update; without a scheduler they are dropped.")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<SCRIPTING_STATIC_FIELD(&kyNative::ins)>(
          "ins", scripting::doc("The live bridge component, or null; a second bridge destroys its own object."))
      .method<&kyNative::Awake>(
          "Awake", scripting::doc("Makes this the live bridge (keeping its object across scene loads) and listens on "
                                  "\"playerprefs\"; a second bridge destroys its own object. The engine calls it."))
      .method<&kyNative::Start>("Start", scripting::doc("Sends \"start\" on \"native\" and \"pel\" from the live "
                                                        "bridge and logs the SDK version; the engine calls it."))
      .method<&sendToGame>(
          "SendToGame", MemberOptions{"data"}.doc("The host's entry: parses the JSON text and hands the object, in a "
                                                  "later frame, to the listener of its \"key\" (in lower case). A "
                                                  "key without a listener is only logged; a text that is not an "
                                                  "object with a text \"key\" is refused with an error line and "
                                                  "throws FormatException."))
      .staticMethod<scripting::mainThreadOnly<&addListener>>(
          "AddListener", MemberOptions{"key", "action"}
                             .withType(1, kJsonListener)
                             .doc("Makes the action the one listener of the channel (matched in lower case), replacing "
                                  "an earlier one; it receives the whole parsed message, \"key\" included."))
      .staticMethod<scripting::mainThreadOnly<&kyNative::RemoveListener>>(
          "RemoveListener", MemberOptions{"key"}.doc("Removes the channel's listener, if there is one."))
      .staticMethod<scripting::mainThreadOnly<&sendToNative>>(
          "SendToNativeMap", MemberOptions{"key", "method", "keys", "values"}.asInternal())
      .staticMethod<scripting::mainThreadOnly<&kyNative::LogToNative>>(
          "LogToNative", MemberOptions{"log"}.doc("Sends the text to the host on the channel \"log\" as the method "
                                                  "name, with no entries, in a later frame."))
      .staticMethod<scripting::mainThreadOnly<&testSendMap>>(
          "TestSendMap", MemberOptions{"key", "method", "keys", "values"}.asInternal())
      .staticMethod<scripting::mainThreadOnly<&testSendText>>(
          "testSendToGame", MemberOptions{"key", "method", "msg"}.doc(
                                "Parses msg as JSON and calls the channel's listener with it at once, as if the host "
                                "had sent it; method is not used."))
      .staticMethod<&kyNative::Clear>(
          "Clear", scripting::doc("Removes every listener, the preferences listener included (done at game "
                                  "tear-down)."))
      .staticMethod<&kyNative::RunningTime>("RunningTime", scripting::doc("The platform's name: \"ANDROID\"."));

  table.bindStaticClass("kyFramework", "native_android")
      .doc(
          "The sender to the host app: hands a channel, a method name and a map of texts to the host's Java "
          "bridge at once.")
      .staticMethod<scripting::mainThreadOnly<&sendToJava>>(
          "SendToJavaMap", MemberOptions{"key", "method", "keys", "values"}.asInternal());

  table.bindManagedClass("", "Loger")
      .doc(
          "The module's engine log, gated: Debug, Warning and Error write only while isDebug is set; DebugJson "
          "always writes. Callable from any thread.")
      .staticMethod<&logDebug>(
          "Debug", MemberOptions{"message"}.doc("Writes the message's text at info level while isDebug is set."))
      .staticMethod<&logError>(
          "Error", MemberOptions{"message"}.doc("Writes the message's text at error level while isDebug is set."))
      .staticMethod<&logWarning>(
          "Warning", MemberOptions{"message"}.doc("Writes the message's text at warning level while isDebug is set."))
      .staticMethod<&logDebugAt>("Debug", MemberOptions{"message", "context"}.doc(
                                              "Writes the message at info level with the object it concerns, while "
                                              "isDebug is set."))
      .staticMethod<&logWarningAt>("Warning", MemberOptions{"message", "context"}.doc(
                                                  "Writes the message at warning level with the object it concerns, "
                                                  "while isDebug is set."))
      .staticMethod<&logErrorAt>("Error", MemberOptions{"message", "context"}.doc(
                                              "Writes the message at error level with the object it concerns, while "
                                              "isDebug is set."))
      .staticMethod<&Loger::init>("init", scripting::doc("Marks the log as set up; it has no other effect."))
      .staticProperty<&isDebug, &setIsDebug>(
          "isDebug", scripting::doc("The gate of Debug, Warning and Error; false at start, set by the start-up "
                                    "entry."))
      .staticMethod<&nativeLog>("NativeLogMap", MemberOptions{"keys", "values"}.asInternal())
      .staticMethod<&debugJsonText>("DebugJsonText", MemberOptions{"json"}.asInternal())
      .staticMethod<&debugJsonNamed>("DebugJsonNamed", MemberOptions{"name", "json"}.asInternal())
      .staticMethod<&debugJsonFailure>("DebugJsonFailure", MemberOptions{"message"}.asInternal());

  table.bindManagedClass("", "ky_PlayerPrefs")
      .doc(
          "Preferences kept by the host: values live in memory here (an integer, a float or a text per key, "
          "letter case counting), the host sends them all once with \"init\" on \"playerprefs\", and every "
          "change goes back to it, followed by one save request. Main thread only.")
      .staticMethod<&ky_PlayerPrefs::SendToGame>(
          "SendToGame", MemberOptions{"data"}.doc("The listener of \"playerprefs\": an \"init\" message replaces "
                                                  "every stored value with the message's \"playerprefs_key_\" "
                                                  "members; other methods are ignored."))
      .staticMethod<&ky_PlayerPrefs::GetInt>(
          "GetInt", MemberOptions{"key", "defaultValue"}.withDefault(1, "0").doc(
                        "The stored integer, or defaultValue when the key is absent; a key holding another type "
                        "throws InvalidCastException."))
      .staticMethod<&ky_PlayerPrefs::GetFloat>(
          "GetFloat", MemberOptions{"key", "defaultValue"}.withDefault(1, "0f").doc(
                          "The stored float, or defaultValue when the key is absent; a key holding another type "
                          "throws InvalidCastException."))
      .staticMethod<&ky_PlayerPrefs::GetString>(
          "GetString", MemberOptions{"key", "defaultValue"}.withDefault(1, "\"\"").doc(
                           "The stored text, or defaultValue when the key is absent; a key holding a number throws "
                           "InvalidCastException."))
      .staticMethod<&ky_PlayerPrefs::HasKey>("HasKey", MemberOptions{"key"}.doc("Whether the key is stored."))
      .staticMethod<&ky_PlayerPrefs::SetInt>(
          "SetInt", MemberOptions{"key", "value"}.doc("Stores the integer and, when that changes anything, sends "
                                                      "\"setint\" to the host and asks it to save a frame later."))
      .staticMethod<&ky_PlayerPrefs::SetFloat>(
          "SetFloat", MemberOptions{"key", "value"}.doc("Stores the float and, when that changes anything, sends "
                                                        "\"setfloat\" to the host and asks it to save a frame "
                                                        "later."))
      .staticMethod<&ky_PlayerPrefs::SetString>(
          "SetString", MemberOptions{"key", "value"}.doc("Stores the text and, when that changes anything, sends "
                                                         "\"setstring\" to the host and asks it to save a frame "
                                                         "later."))
      .staticMethod<&ky_PlayerPrefs::DeleteKey>(
          "DeleteKey", MemberOptions{"key"}.doc("Removes the key and sends \"deletekey\", present or not; asks "
                                                "for no save."))
      .staticMethod<&ky_PlayerPrefs::DeleteAll>(
          "DeleteAll", scripting::doc("Removes every key and sends \"deleteall\"; asks for no save."))
      .staticMethod<&ky_PlayerPrefs::Save>("Save", scripting::doc("Sends \"save\" to the host in a later frame."));

  // Util's members are bound where they are built; its reference-clearing helpers are the
  // facade's own.
  table.bindStaticClass("", "Util");

  table.bindManagedClass("", "AppConst")
      .staticMethod<&AppConst::deviceID>("deviceID",
                                         scripting::doc("The device's unique identifier; empty before InitPath."))
      .staticMethod<&AppConst::appVersion>("appVersion",
                                           scripting::doc("The application's version text; empty before InitPath."))
      .staticMethod<&AppConst::lang>(
          "lang", scripting::doc("The system language's name (\"English\", \"ChineseSimplified\", ..., "
                                 "\"Unknown\"); empty before InitPath."))
      .staticMethod<&AppConst::OS>("OS",
                                   scripting::doc("The operating system's description text; empty before InitPath."));
}
