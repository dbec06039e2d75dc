// The container behind the facade's NativeList<T> and NativeDictionary<TKey, TValue>: each
// call reads or changes the native list or dictionary itself, one boxed element at a time.
#include <mono/metadata/appdomain.h>

#include <memory>

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/live_container.h"

namespace {

using scripting::LiveContainer;
using scripting::LiveDictionary;
using scripting::LiveList;
using scripting::MemberOptions;
using Container = std::shared_ptr<LiveContainer>;

// Checks that a container is there and is of the kind the operation needs. The functions below
// that take a container go through it before they touch anything, so a list operation on a
// container that is not a LiveList ends in an exception, not in a call on the wrong type. The
// returned reference owns nothing: it is good only while the caller's shared_ptr holds the
// container.
template <class Kind>
Kind& as(const Container& container) {
  // Tested before the cast, because dynamic_cast of a null pointer also gives null and a missing
  // container would then be reported as a wrong type.
  if (!container) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  auto* kind = dynamic_cast<Kind*>(container.get());
  if (!kind) throw engine::InvalidCastException("Specified cast is not valid.");
  return *kind;
}

// Asks for the base type, which the cast grants to every non-null container, so this and clear
// serve lists and dictionaries alike.
int count(const Container& c) { return as<LiveContainer>(c).Count(); }
void clear(const Container& c) { as<LiveContainer>(c).Clear(); }

MonoObject* itemAt(const Container& c, int index) { return as<LiveList>(c).Get(index); }
void setItemAt(const Container& c, int index, MonoObject* item) { as<LiveList>(c).Set(index, item); }
void insertAt(const Container& c, int index, MonoObject* item) { as<LiveList>(c).Insert(index, item); }
void removeAt(const Container& c, int index) { as<LiveList>(c).RemoveAt(index); }

// The value under the key as a one-element array; null when the key is missing.
scripting::ScriptObjectArray lookUp(const Container& c, MonoObject* key) {
  MonoObject* value = nullptr;
  if (!as<LiveDictionary>(c).TryGet(key, &value)) return {};
  // The array tells two cases apart: a missing key has returned above without one, while a key
  // stored with a null value gets an array whose single element is null.
  MonoArray* found = mono_array_new(mono_domain_get(), mono_get_object_class(), 1);
  mono_array_setref(found, 0, value);
  return {reinterpret_cast<MonoObject*>(found)};
}
void setValue(const Container& c, MonoObject* key, MonoObject* value, bool add) {
  as<LiveDictionary>(c).Set(key, value, add);
}
bool removeKey(const Container& c, MonoObject* key) { return as<LiveDictionary>(c).Remove(key); }
// Copies the pointers, in order, into a new object array. An empty vector gives an array of length
// 0, not null.
scripting::ScriptObjectArray objects(const std::vector<MonoObject*>& all) {
  MonoArray* array = mono_array_new(mono_domain_get(), mono_get_object_class(), all.size());
  // mono_array_setref stores through the garbage collector's write barrier, which a plain pointer
  // write would skip.
  for (std::size_t i = 0; i < all.size(); ++i) mono_array_setref(array, i, all[i]);
  return {reinterpret_cast<MonoObject*>(array)};
}
scripting::ScriptObjectArray keys(const Container& c) { return objects(as<LiveDictionary>(c).Keys()); }
scripting::ScriptObjectArray values(const Container& c) { return objects(as<LiveDictionary>(c).Values()); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<LiveContainer>("Engine", "NativeContainer")
      .staticMethod<&count>("CountOf", MemberOptions{"container"}.asInternal())
      .staticMethod<&clear>("ClearAll", MemberOptions{"container"}.asInternal())
      .staticMethod<&itemAt>("ItemAt", MemberOptions{"container", "index"}.asInternal())
      .staticMethod<&setItemAt>("SetItemAt", MemberOptions{"container", "index", "item"}.asInternal())
      .staticMethod<&insertAt>("InsertAt", MemberOptions{"container", "index", "item"}.asInternal())
      .staticMethod<&removeAt>("RemoveItemAt", MemberOptions{"container", "index"}.asInternal())
      .staticMethod<&lookUp>("LookUp", MemberOptions{"container", "key"}.asInternal())
      .staticMethod<&setValue>("SetValue", MemberOptions{"container", "key", "value", "add"}.asInternal())
      .staticMethod<&removeKey>("RemoveKey", MemberOptions{"container", "key"}.asInternal())
      .staticMethod<&keys>("KeysOf", MemberOptions{"container"}.asInternal())
      .staticMethod<&values>("ValuesOf", MemberOptions{"container"}.asInternal());
}
