/*
 * Small native functions that the test scripts call as ScriptTests.Natives, with signatures that
 * take numbers, text, vectors, lists, callbacks, engine objects and messages across the binding in
 * one or both directions. The table at the end gives them their script names. Some keep state in
 * function-local statics: the destructor count, the stored function, the listener and what it
 * heard. That state lasts for the process and outlives a test's domain, so a test has to compare
 * against an earlier value, or reset what it uses.
 */
#include "tests/scripting/runtime/test_natives.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "scripting/adaptors/adapted_values.h"
#include "scripting/binding/binding_extension.h"
#include "scripting/bindings/engine/routine_values.h"

namespace script_tests {

int& destructorsRun() {
  static int count = 0;
  return count;
}

// Returned by reference so that tests can call the function, replace it or clear it. A script
// function left here outlives its domain, and calling it after the unload throws; HandlesTest
// therefore assigns nullptr when it is done.
std::function<int(int)>& storedFunction() {
  static std::function<int(int)> function;
  return function;
}

}  // namespace script_tests

namespace {

using engine::Vector3;

struct Sentinel {
  ~Sentinel() { ++script_tests::destructorsRun(); }
};

int twice(int value) { return value * 2; }
// The result needs all 64 bits: 1 becomes 4294967296, whose lower 32 bits are zero, so a result
// cut to an int would show at once.
long long widen(int value) { return static_cast<long long>(value) << 32; }
double half(double value) { return value / 2; }
bool negate(bool value) { return !value; }
std::string greet(const std::string& name) { return "hello " + name; }
// The optional keeps null apart from empty text: an empty string has a value and gives false.
bool isNull(std::optional<std::string> text) { return !text.has_value(); }
std::optional<std::string> nullWhenEmpty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}
Vector3 addVectors(const Vector3& a, const Vector3& b) { return a + b; }
// There is no return value, so the script sees the change only if the binding carries the
// reference back to its variable.
void scaleInPlace(Vector3& v, float factor) { v *= factor; }
std::vector<int> reversed(std::vector<int> values) {
  std::reverse(values.begin(), values.end());
  return values;
}
// Splits at any run of whitespace, so " a  b " gives two words and blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}
std::vector<Vector3> doubled(const std::vector<Vector3>& values) {
  std::vector<Vector3> out;
  for (const Vector3& v : values) out.push_back(v * 2.0f);
  return out;
}
// A count of 3 gives true, false, true; zero or less gives an empty list. std::vector<bool> packs
// its elements and has no array of bool to point at, unlike the other lists here.
std::vector<bool> flags(int count) {
  std::vector<bool> out;
  for (int i = 0; i < count; ++i) out.push_back(i % 2 == 0);
  return out;
}
engine::LogType nextLogType(engine::LogType type) {
  return type == engine::LogType::Error ? engine::LogType::Info
                                        : static_cast<engine::LogType>(static_cast<int>(type) + 1);
}

// The callback is entered twice within one native call, its first result becoming its second
// argument: adding 3 to 1 gives 4, then 7.
int applyTwice(std::function<int(int)> function, int value) { return function(function(value)); }
std::string applyToText(std::function<std::string(std::string)> function, const std::string& text) {
  return function(text);
}
Vector3 combine(std::function<Vector3(Vector3, Vector3)> function) { return function({1, 2, 3}, {10, 20, 30}); }
void callThroughNative(std::function<void()> function) {
  // Declared before the call so that it is destroyed on both ways out, by return or by an
  // exception from the script passing through. Nothing is caught here, so the exception reaches
  // the outer script caller.
  Sentinel sentinel;
  function();
}
// The function is kept past the end of this call, so whatever it holds of the script side must
// stay valid until it is replaced or the domain unloads.
void store(std::function<int(int)> function) { script_tests::storedFunction() = std::move(function); }

// No path returns normally. An unlisted kind falls through to the int at the end, which no handler
// for std::exception can catch.
void fail(const std::string& kind) {
  if (kind == "argument") throw engine::ArgumentException("bad argument");
  if (kind == "null") throw engine::ArgumentNullException(engine::ParamName("value"));
  if (kind == "named") throw engine::ArgumentException("bad key", engine::ParamName("key"));
  if (kind == "range") throw engine::ArgumentOutOfRangeException("Index was out of range.", engine::ParamName("index"));
  if (kind == "key") throw engine::KeyNotFoundException("no such key");
  if (kind == "destroyed") throw engine::MissingReferenceException("gone");
  if (kind == "std") throw std::runtime_error("plain failure");
  throw 42;
}

engine::GameObject* makeObject(const std::string& name) { return engine::GameObject::Create(name); }
std::string nameOf(engine::GameObject* object) { return object ? object->name() : "<null>"; }
void destroyNow(engine::GameObject* object) { engine::Object::DestroyImmediate(object); }
// The shape of the RPC client's work: a script function that makes a message.
int sizeOfMade(std::function<std::shared_ptr<engine::IMessage>()> make) { return make()->CalculateSize(); }
// A null message is a legal argument here and is answered with -1, which no real size can be.
int sizeOf(std::shared_ptr<engine::IMessage> message) { return message ? message->CalculateSize() : -1; }

// One operation handed out on every call, and a fresh one on each call.
std::shared_ptr<engine::AsyncOperation> heldOperation() {
  // The static holds a reference of its own, so the native object survives the collection of its
  // script object and can be handed out again.
  static auto operation = std::make_shared<engine::AsyncOperation>();
  return operation;
}
std::shared_ptr<engine::AsyncOperation> freshOperation() { return std::make_shared<engine::AsyncOperation>(); }

// A callback field that native code sets to a function of its own, as components do.
std::vector<std::string>& nativeHeard() {
  static std::vector<std::string> heard;
  return heard;
}
std::function<void(std::string)>& listenerField() {
  static std::function<void(std::string)> field;
  return field;
}
// Call this before a listener scenario, since the field and the list keep what an earlier one
// left. The lambda captures nothing and looks the list up on each call, so copies of it held by
// scripts add to the same list.
void resetListener() {
  nativeHeard().clear();
  listenerField() = [](std::string text) { nativeHeard().push_back("native " + text); };
}
std::function<void(std::string)> getListener() { return listenerField(); }
void setListener(std::function<void(std::string)> listener) { listenerField() = std::move(listener); }
void fireListener(const std::string& text) {
  // Calling an empty std::function throws std::bad_function_call, so a cleared listener is skipped
  // and firing does nothing.
  if (listenerField()) listenerField()(text);
}
std::string heardNatively() {
  std::string out;
  for (const std::string& text : nativeHeard()) out += (out.empty() ? "" : ",") + text;
  return out;
}
// A native function with a result and value-type arguments.
std::function<float(int, float)> nativeScale() {
  // Nothing is captured, so the returned function stays valid for as long as the script keeps it.
  // 3 and 1.5 give 4.5.
  return [](int count, float factor) { return static_cast<float>(count) * factor; };
}

// Must be called from script code, so that there is a current domain. That code is still running
// when unload is called, so the unload has to be put off: true means it is pending and not yet
// done, and that the domain could still be queried.
bool unloadOwnDomain() {
  scripting::Domain* domain = scripting::Domain::current();
  domain->unload();
  return domain->unloadPending() && !domain->unloaded();
}

}  // namespace

// The strings are the names scripts use, so renaming a C++ function is free, while changing a
// string or a signature must be matched by the script side. Listener is a property, so reading it
// copies the field out through getListener and assigning it goes through setListener.
SCRIPT_BINDING_EXTENSION(table) {
  table.bindStaticClass("ScriptTests", "Natives")
      .staticMethod<&twice>("Twice")
      .staticMethod<&widen>("Widen")
      .staticMethod<&half>("Half")
      .staticMethod<&negate>("Negate")
      .staticMethod<&greet>("Greet")
      .staticMethod<&isNull>("IsNull")
      .staticMethod<&nullWhenEmpty>("NullWhenEmpty")
      .staticMethod<&addVectors>("AddVectors")
      .staticMethod<&scaleInPlace>("ScaleInPlace")
      .staticMethod<&reversed>("Reversed")
      .staticMethod<&words>("Words")
      .staticMethod<&doubled>("Doubled")
      .staticMethod<&flags>("Flags")
      .staticMethod<&nextLogType>("NextLogType")
      .staticMethod<&applyTwice>("ApplyTwice")
      .staticMethod<&applyToText>("ApplyToText")
      .staticMethod<&combine>("Combine")
      .staticMethod<&callThroughNative>("CallThroughNative")
      .staticMethod<&store>("Store")
      .staticMethod<&fail>("Fail")
      .staticMethod<&makeObject>("MakeObject")
      .staticMethod<&nameOf>("NameOf")
      .staticMethod<&destroyNow>("DestroyNow")
      .staticMethod<&unloadOwnDomain>("UnloadOwnDomain")
      .staticMethod<&sizeOfMade>("SizeOfMade")
      .staticMethod<&sizeOf>("SizeOf")
      .staticMethod<&heldOperation>("HeldOperation")
      .staticMethod<&freshOperation>("FreshOperation")
      .staticMethod<&resetListener>("ResetListener")
      .staticProperty<&getListener, &setListener>("Listener")
      .staticMethod<&fireListener>("FireListener", {"text"})
      .staticMethod<&heardNatively>("HeardNatively")
      .staticMethod<&nativeScale>("NativeScale");
}
