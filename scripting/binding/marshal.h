#pragma once
// Marshal<T>: how a C++ type crosses between native code and scripts.
//
// Every specialization gives
//   Icall, fromIcall, toIcall   the form in an internal call's parameters and results;
//   Managed, toManaged,         the form in a call into scripts (unmanaged thunks and
//   fromManaged                 delegates), where value types travel boxed;
//   cs()                        its C# spelling in the facade;
//   kStructRef                  true for blittable structs, which internal calls take by
//                               reference and return through an out parameter.
// A type without a specialization does not compile as a bound member's parameter or result.
//
// This header has numbers, bool, texts, raw managed objects and System.Type; blittable
// structs, engine objects, arrays and delegates have headers of their own, all gathered by
// scripting/binding/binding.h.

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/exception.h"
#include "scripting/binding/cs_type.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/managed_string.h"

namespace scripting {

template <class T, class Enable = void>
struct Marshal;

template <>
struct Marshal<void> {
  static constexpr bool kStructRef = false;
  using Managed = void;
  static const CsType& cs() {
    static const CsType type = CsType::voidType();
    return type;
  }
};

// Numbers pass as they are.
template <class T>
struct NumberMarshal {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = true;
  using Icall = T;
  using Managed = T;
  static T fromIcall(T value) { return value; }
  static T toIcall(T value) { return value; }
  static T toManaged(T value) { return value; }
  static T fromManaged(T value) { return value; }
};

#define SCRIPTING_NUMBER_MARSHAL(Type, CsName, ClassGetter)    \
  template <>                                                  \
  struct Marshal<Type> : NumberMarshal<Type> {                 \
    static const CsType& cs() {                                \
      static const CsType type = CsType::builtin(CsName);      \
      return type;                                             \
    }                                                          \
    static MonoClass* elementClass() { return ClassGetter(); } \
  };

SCRIPTING_NUMBER_MARSHAL(int8_t, "sbyte", mono_get_sbyte_class)
SCRIPTING_NUMBER_MARSHAL(uint8_t, "byte", mono_get_byte_class)
SCRIPTING_NUMBER_MARSHAL(int16_t, "short", mono_get_int16_class)
SCRIPTING_NUMBER_MARSHAL(uint16_t, "ushort", mono_get_uint16_class)
SCRIPTING_NUMBER_MARSHAL(int32_t, "int", mono_get_int32_class)
SCRIPTING_NUMBER_MARSHAL(uint32_t, "uint", mono_get_uint32_class)
SCRIPTING_NUMBER_MARSHAL(long, "long", mono_get_int64_class)
SCRIPTING_NUMBER_MARSHAL(unsigned long, "ulong", mono_get_uint64_class)
SCRIPTING_NUMBER_MARSHAL(long long, "long", mono_get_int64_class)
SCRIPTING_NUMBER_MARSHAL(unsigned long long, "ulong", mono_get_uint64_class)
SCRIPTING_NUMBER_MARSHAL(float, "float", mono_get_single_class)
SCRIPTING_NUMBER_MARSHAL(double, "double", mono_get_double_class)
SCRIPTING_NUMBER_MARSHAL(char16_t, "char", mono_get_char_class)

#undef SCRIPTING_NUMBER_MARSHAL

template <>
struct Marshal<bool> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoBoolean;
  using Managed = MonoBoolean;
  static bool fromIcall(MonoBoolean value) { return value != 0; }
  static MonoBoolean toIcall(bool value) { return value ? 1 : 0; }
  static MonoBoolean toManaged(bool value) { return value ? 1 : 0; }
  static bool fromManaged(MonoBoolean value) { return value != 0; }
  static const CsType& cs() {
    static const CsType type = CsType::builtin("bool");
    return type;
  }
  static MonoClass* elementClass() { return mono_get_boolean_class(); }
};

// Enumerations pass as their underlying number; the facade declares them from the table
// (BindingTable::bindEnum).
template <class E>
struct Marshal<E, std::enable_if_t<std::is_enum_v<E>>> {
  using Underlying = std::underlying_type_t<E>;
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = true;
  using Icall = Underlying;
  using Managed = Underlying;
  static E fromIcall(Underlying value) { return static_cast<E>(value); }
  static Underlying toIcall(E value) { return static_cast<Underlying>(value); }
  static Underlying toManaged(E value) { return static_cast<Underlying>(value); }
  static E fromManaged(Underlying value) { return static_cast<E>(value); }
  static const CsType& cs() {
    static const CsType type = CsType::bound(typeid(E));
    return type;
  }
  static MonoClass* elementClass() { return Marshal<Underlying>::elementClass(); }
};

// Texts: null arrives as the empty text. Use std::optional<std::string> where null matters.
template <>
struct Marshal<std::string> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoString*;
  using Managed = MonoString*;
  static std::string fromIcall(MonoString* text) { return toUtf8(text); }
  static MonoString* toIcall(const std::string& text) { return newManagedString(text); }
  static MonoString* toManaged(const std::string& text) { return newManagedString(text); }
  static std::string fromManaged(MonoString* text) { return toUtf8(text); }
  static const CsType& cs() {
    static const CsType type = CsType::builtin("string");
    return type;
  }
  static MonoClass* elementClass() { return mono_get_string_class(); }
};

// A parameter of type std::string_view sees a text that lives for the call.
template <>
struct Marshal<std::string_view> : Marshal<std::string> {};

template <>
struct Marshal<std::optional<std::string>> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoString*;
  using Managed = MonoString*;
  static std::optional<std::string> fromIcall(MonoString* text) {
    if (!text) return std::nullopt;
    return toUtf8(text);
  }
  static MonoString* toIcall(const std::optional<std::string>& text) {
    return text ? newManagedString(*text) : nullptr;
  }
  static MonoString* toManaged(const std::optional<std::string>& text) { return toIcall(text); }
  static std::optional<std::string> fromManaged(MonoString* text) { return fromIcall(text); }
  static const CsType& cs() { return Marshal<std::string>::cs(); }
  static MonoClass* elementClass() { return mono_get_string_class(); }
};

// Any managed object, untouched ("object" in C#). Only for the length of the call: keep it
// across calls in a GcHandle.
template <>
struct Marshal<MonoObject*> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  static MonoObject* fromIcall(MonoObject* object) { return object; }
  static MonoObject* toIcall(MonoObject* object) { return object; }
  static MonoObject* toManaged(MonoObject* object) { return object; }
  static MonoObject* fromManaged(MonoObject* object) { return object; }
  static const CsType& cs() {
    static const CsType type = CsType::builtin("object");
    return type;
  }
  static MonoClass* elementClass() { return mono_get_object_class(); }
};

// A managed object of a given C# type: the facade's declaration names the type, native code
// gets the object as it is (keep it in a GcHandle across calls). Declare one with
// SCRIPTING_TYPED_OBJECT(Name, "C# type").
#define SCRIPTING_TYPED_OBJECT(Name, CsTypeName)                         \
  struct Name {                                                          \
    MonoObject* object = nullptr;                                        \
  };                                                                     \
  template <>                                                            \
  struct Marshal<Name> {                                                 \
    static constexpr bool kStructRef = false;                            \
    static constexpr bool kBlittableElement = false;                     \
    using Icall = MonoObject*;                                           \
    using Managed = MonoObject*;                                         \
    static Name fromIcall(MonoObject* object) { return {object}; }       \
    static MonoObject* toIcall(Name value) { return value.object; }      \
    static MonoObject* toManaged(Name value) { return value.object; }    \
    static Name fromManaged(MonoObject* object) { return {object}; }     \
    static MonoClass* elementClass() { return mono_get_object_class(); } \
    static const CsType& cs() {                                          \
      static const CsType type = CsType::builtin(CsTypeName);            \
      return type;                                                       \
    }                                                                    \
  };

SCRIPTING_TYPED_OBJECT(ScriptEnumerator, "global::System.Collections.IEnumerator")
SCRIPTING_TYPED_OBJECT(ScriptException, "global::System.Exception")
SCRIPTING_TYPED_OBJECT(ScriptObjectArray, "object[]")
SCRIPTING_TYPED_OBJECT(ScriptMethodInfo, "global::System.Reflection.MethodInfo")

// A class as scripts name it with typeof (System.Type); null for a null type.
struct ScriptType {
  MonoClass* klass = nullptr;
};

template <>
struct Marshal<ScriptType> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  static ScriptType fromIcall(MonoObject* type) {
    if (!type) return {};
    return {mono_class_from_mono_type(mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(type)))};
  }
  static MonoObject* toIcall(ScriptType type) {
    if (!type.klass) return nullptr;
    return reinterpret_cast<MonoObject*>(mono_type_get_object(currentMonoDomain(), mono_class_get_type(type.klass)));
  }
  static MonoObject* toManaged(ScriptType type) { return toIcall(type); }
  static ScriptType fromManaged(MonoObject* type) { return fromIcall(type); }
  static const CsType& cs() {
    static const CsType type = CsType::builtin("global::System.Type");
    return type;
  }
  static MonoClass* elementClass() { return mono_get_object_class(); }
};

}  // namespace scripting
