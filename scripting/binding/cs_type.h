#pragma once
// How one marshalled type is spelled in the facade's C#. Templates only pick one of these
// per C++ type; turning them into text happens once, in the C# writer, outside any template.

#include <typeinfo>
#include <utility>
#include <vector>

namespace scripting {

enum class CsKind {
  Void,
  Builtin,      // a C# keyword or a fixed type name: int, string, object, System.Type
  Struct,       // a blittable struct of the facade, passed by reference across the boundary
  BoundObject,  // a bound engine class; its name comes from the binding table
  Array,        // element[]
  Delegate,     // System.Action<...> or System.Func<..., result>
};

struct CsType {
  CsKind kind = CsKind::Void;
  // Builtin and Struct: the C# spelling ("int", "global::Engine.Vector3").
  const char* name = nullptr;
  // BoundObject: the native class, looked up in the binding table.
  const std::type_info* native = nullptr;
  // Array: the element type.
  const CsType* element = nullptr;
  // Delegate: its result (null for an action) and parameters.
  const CsType* result = nullptr;
  std::vector<const CsType*> params;

  static CsType voidType() { return {}; }
  static CsType builtin(const char* name) { return make(CsKind::Builtin, name); }
  static CsType structType(const char* name) { return make(CsKind::Struct, name); }
  static CsType bound(const std::type_info& native) {
    CsType type = make(CsKind::BoundObject, nullptr);
    type.native = &native;
    return type;
  }
  static CsType array(const CsType& element) {
    CsType type = make(CsKind::Array, nullptr);
    type.element = &element;
    return type;
  }
  static CsType delegate(const CsType& result, std::vector<const CsType*> params) {
    CsType type = make(CsKind::Delegate, nullptr);
    type.result = &result;
    type.params = std::move(params);
    return type;
  }

 private:
  static CsType make(CsKind kind, const char* name) {
    CsType type;
    type.kind = kind;
    type.name = name;
    return type;
  }
};

}  // namespace scripting
