#pragma once
// Blittable structs: the same bytes on both sides. Internal calls take them by reference
// (cheaper than by value, and the same on every ABI) and return them through an out
// parameter; calls into scripts pass them boxed, as Mono's thunks expect.
//
// A struct joins with SCRIPTING_BLITTABLE_STRUCT(type, "Namespace", "Name") at namespace
// scope, and a C# struct of that name in the facade with the same fields in the same order
// (sequential layout). Each domain checks the two sizes once.

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>
#include <type_traits>

#include "engine/core/exception.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "scripting/binding/class_cache.h"
#include "scripting/binding/marshal.h"

namespace scripting {

template <class T>
struct BlittableStruct {
  static constexpr bool value = false;
};

template <class T>
concept Blittable = BlittableStruct<T>::value;

#define SCRIPTING_BLITTABLE_STRUCT(Type, NameSpace, Name)                \
  template <>                                                            \
  struct scripting::BlittableStruct<Type> {                              \
    static_assert(std::is_trivially_copyable_v<Type>);                   \
    static constexpr bool value = true;                                  \
    static constexpr const char* nameSpace = NameSpace;                  \
    static constexpr const char* name = Name;                            \
    static constexpr const char* csName = "global::" NameSpace "." Name; \
  };

// A struct nested in a facade class (C# `Outer.Name`): Mono finds it as "Outer/Name".
#define SCRIPTING_BLITTABLE_NESTED_STRUCT(Type, NameSpace, Outer, Name)            \
  template <>                                                                      \
  struct scripting::BlittableStruct<Type> {                                        \
    static_assert(std::is_trivially_copyable_v<Type>);                             \
    static constexpr bool value = true;                                            \
    static constexpr const char* nameSpace = NameSpace;                            \
    static constexpr const char* name = Outer "/" Name;                            \
    static constexpr const char* csName = "global::" NameSpace "." Outer "." Name; \
  };

// The facade class of a blittable struct in the current domain.
MonoClass* checkedStructClass(Domain& domain, const char* nameSpace, const char* name, std::size_t nativeSize);

template <Blittable T>
struct Marshal<T> {
  static constexpr bool kStructRef = true;
  static constexpr bool kBlittableElement = true;
  using Icall = const T*;
  using Managed = MonoObject*;
  static const T& fromIcall(const T* value) {
    if (!value) throw engine::NullReferenceException("a struct argument arrived without a value");
    return *value;
  }
  static MonoObject* toManaged(const T& value) {
    return mono_value_box(currentMonoDomain(), elementClass(), const_cast<T*>(&value));
  }
  static T fromManaged(MonoObject* boxed) {
    if (!boxed) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    if (mono_object_get_class(boxed) != elementClass())
      throw engine::InvalidCastException("Specified cast is not valid.");
    return *static_cast<const T*>(mono_object_unbox(boxed));
  }
  static MonoClass* elementClass() {
    return cachedClass<T>([](Domain& domain) {
      return checkedStructClass(domain, BlittableStruct<T>::nameSpace, BlittableStruct<T>::name, sizeof(T));
    });
  }
  static const CsType& cs() {
    static const CsType type = CsType::structType(BlittableStruct<T>::csName);
    return type;
  }
};

}  // namespace scripting

SCRIPTING_BLITTABLE_STRUCT(engine::Vector2, "Engine", "Vector2")
SCRIPTING_BLITTABLE_STRUCT(engine::Vector3, "Engine", "Vector3")
SCRIPTING_BLITTABLE_STRUCT(engine::Vector4, "Engine", "Vector4")
SCRIPTING_BLITTABLE_STRUCT(engine::Quaternion, "Engine", "Quaternion")
SCRIPTING_BLITTABLE_STRUCT(engine::Color, "Engine", "Color")
SCRIPTING_BLITTABLE_STRUCT(engine::Color32, "Engine", "Color32")
SCRIPTING_BLITTABLE_STRUCT(engine::Rect, "Engine", "Rect")
