/*
 * Turns script objects into native keys and some keys back into script objects. An engine object
 * is keyed by its native object where it has one, and other objects are wrapped in a
 * ScriptKeyObject. The wrapper takes its text or hash code once, at construction, while equality
 * may call back into scripts later. It holds its domain weakly, so those later calls first check
 * that the domain still exists and is not unloaded.
 */
#include "scripting/binding/marshal_key.h"

#include <mono/metadata/appdomain.h>

#include "scripting/binding/object_links.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_exception.h"
#include "scripting/runtime/managed_string.h"

namespace scripting {
namespace {

MonoMethod* objectMethod(const char* name, int params) {
  return mono_class_get_method_from_name(mono_get_object_class(), name, params);
}

bool isEngineObject(MonoObject* object) {
  Domain* domain = Domain::current();
  if (!domain || !domain->facadeImage()) return false;
  return mono_object_isinst(object, domain->facadeClass("Engine", "Object")) != nullptr;
}

}  // namespace

ScriptKeyObject::ScriptKeyObject(MonoObject* object) : object_(object) {
  if (Domain* domain = Domain::current()) domain_ = domain->weak_from_this();
  if (mono_object_get_class(object) == mono_get_string_class()) {
    text_ = toUtf8(reinterpret_cast<MonoString*>(object));
    return;
  }
  MonoMethod* equals = objectMethod("Equals", 1);
  // If the lookup ends at Object.Equals itself, the class has no override and identity alone
  // decides equality.
  ownEquals_ = virtualOf(object, equals) != equals;
  MonoObject* code = invoke(virtualOf(object, objectMethod("GetHashCode", 0)), object, nullptr);
  // Going through uint32_t prevents sign extension: a hash code of -1 becomes 4294967295 where
  // size_t has 64 bits.
  hash_ = static_cast<std::size_t>(static_cast<uint32_t>(*static_cast<int32_t*>(mono_object_unbox(code))));
}

bool ScriptKeyObject::sameObject(const KeyObject& other) const {
  auto* script = dynamic_cast<const ScriptKeyObject*>(&other);
  if (!script) return false;
  if (script == this) return true;
  MonoObject* mine = target();
  // Two missing targets do not count as the same object.
  return mine && mine == script->target();
}

bool ScriptKeyObject::equals(const KeyObject& other) const {
  if (sameObject(other)) return true;
  auto* script = dynamic_cast<const ScriptKeyObject*>(&other);
  if (!script || !ownEquals_) return false;
  std::shared_ptr<Domain> domain = domain_.lock();
  if (!domain || domain->unloaded()) return false;
  // Both targets are read and Equals runs inside this key's domain, which the local shared_ptr
  // keeps alive meanwhile.
  DomainScope scope(*domain);
  MonoObject* mine = target();
  MonoObject* theirs = script->target();
  if (!mine || !theirs) return false;
  void* args[] = {theirs};
  MonoObject* result = invoke(virtualOf(mine, objectMethod("Equals", 1)), mine, args);
  return *static_cast<MonoBoolean*>(mono_object_unbox(result)) != 0;
}

std::string ScriptKeyObject::text() const {
  if (text_) return *text_;
  std::shared_ptr<Domain> domain = domain_.lock();
  if (!domain || domain->unloaded()) return "null";
  DomainScope scope(*domain);
  return describeManagedObject(target());
}

kyFramework::Key keyOf(MonoObject* object) {
  if (!object) return {};
  if (isEngineObject(object)) {
    engine::Ref<engine::Object> native = ObjectLinks::refOf(object);
    // Without a token the object falls through and is keyed as a plain script object.
    if (native.token()) return kyFramework::Key(native);
  }
  return kyFramework::Key(std::make_shared<const ScriptKeyObject>(object));
}

MonoObject* scriptObjectOfKey(const kyFramework::Key& key) {
  if (key.isNull()) return nullptr;
  if (const std::string* text = key.textValue()) return reinterpret_cast<MonoObject*>(newManagedString(*text));
  throw engine::NotSupportedException("this key has no script object: " + key.text());
}

}  // namespace scripting
