#pragma once
// JSON on the script side: Engine.JsonData, a script object over the framework's native JSON
// object model (kyFramework::Json). What a script listener receives, what typed
// deserialisation into script classes (Engine.JsonMapper) reads, and what native members
// taking or giving JSON exchange. Reading a member or element gives a copy of it.

#include <memory>

#include "module/framework/host_message.h"
#include "scripting/binding/native_value.h"

namespace scripting {

using JsonBox = std::shared_ptr<kyFramework::Json>;

}  // namespace scripting

SCRIPTING_NATIVE_VALUE(scripting::JsonBox, "Engine", "JsonData")

namespace scripting {

// A JSON value by value: a new JsonData each way.
template <>
struct Marshal<kyFramework::Json> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  // Null is the JSON null.
  static kyFramework::Json fromIcall(MonoObject* object) {
    JsonBox box = Marshal<JsonBox>::fromIcall(object);
    return box ? *box : kyFramework::Json();
  }
  static MonoObject* toIcall(const kyFramework::Json& value) {
    return Marshal<JsonBox>::toIcall(std::make_shared<kyFramework::Json>(value));
  }
  static MonoObject* toManaged(const kyFramework::Json& value) { return toIcall(value); }
  static kyFramework::Json fromManaged(MonoObject* object) { return fromIcall(object); }
  static MonoClass* elementClass() { return Marshal<JsonBox>::elementClass(); }
  static const CsType& cs() { return Marshal<JsonBox>::cs(); }
};

}  // namespace scripting
