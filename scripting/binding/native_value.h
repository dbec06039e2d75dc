#pragma once
// Native values owned by script objects: a routine handle, an asynchronous operation, a
// coded stream. The script object is of a facade class derived from Engine.NativeValue,
// whose field m_native holds the native value in a box; the box is freed when the script
// object is finalized. A shared value (std::shared_ptr<X>) reaches the scripts as the same
// script object each time while that object lives (see ObjectLinks); any other value makes a
// new script object on each trip.
//
// A type joins with SCRIPTING_NATIVE_VALUE(type, "Namespace", "Name") at namespace scope,
// and a C# class of that name derived from Engine.NativeValue. For a std::shared_ptr<X>,
// bound instance members of X take the script object as their receiver.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <memory>
#include <type_traits>

#include "engine/core/exception.h"
#include "scripting/binding/class_cache.h"
#include "scripting/binding/marshal.h"
#include "scripting/binding/object_links.h"
#include "scripting/runtime/domain.h"

namespace scripting {

struct NativeValueBox {
  virtual ~NativeValueBox() = default;
};

template <class T>
struct NativeValueOf : NativeValueBox {
  explicit NativeValueOf(T initial) : value(std::move(initial)) {}
  T value;
};

template <class T>
struct NativeValueClass {
  static constexpr bool value = false;
};

template <class T>
concept NativeValue = NativeValueClass<T>::value;

// A facade class derived from a native value's class that suits a value better (pointer
// event data for event data that is a pointer event): make(value) builds the script object
// of that class, or returns null for the value's own class. Specialise it for such a type.
template <class T>
struct NativeValueSubclass {
  static MonoObject* make(const T&) { return nullptr; }
};

template <class T>
struct IsSharedValue : std::false_type {};
template <class X>
struct IsSharedValue<std::shared_ptr<X>> : std::true_type {};

#define SCRIPTING_NATIVE_VALUE(Type, NameSpace, Name)                    \
  template <>                                                            \
  struct scripting::NativeValueClass<Type> {                             \
    static constexpr bool value = true;                                  \
    static constexpr const char* fullName = NameSpace "." Name;          \
    static constexpr const char* csName = "global::" NameSpace "." Name; \
  };

// The same for a class of the global namespace.
#define SCRIPTING_NATIVE_VALUE_GLOBAL(Type, Name)          \
  template <>                                              \
  struct scripting::NativeValueClass<Type> {               \
    static constexpr bool value = true;                    \
    static constexpr const char* fullName = Name;          \
    static constexpr const char* csName = "global::" Name; \
  };

// The box a script object carries; null for a script object without one (or null).
NativeValueBox* nativeValueOf(MonoObject* scriptObject);
// A new script object of the class carrying the box.
MonoObject* newNativeValueObject(MonoClass* klass, std::unique_ptr<NativeValueBox> box);
// Gives a script object (one a facade constructor is making) its native value; throws
// engine::InvalidOperationException when it has one already.
void attachNativeValueBox(MonoObject* scriptObject, std::unique_ptr<NativeValueBox> box);
template <class T>
bool holdsSharedValue(MonoObject* scriptObject, const void* address) {
  auto* box = dynamic_cast<NativeValueOf<T>*>(nativeValueOf(scriptObject));
  return box && box->value.get() == address;
}
// A shared value attached by a script's constructor comes back to scripts as that object.
template <class T>
void attachNativeValue(MonoObject* scriptObject, T value) {
  const void* address = nullptr;
  if constexpr (IsSharedValue<T>::value) address = value.get();
  attachNativeValueBox(scriptObject, std::make_unique<NativeValueOf<T>>(std::move(value)));
  if constexpr (IsSharedValue<T>::value)
    if (address)
      currentDomainOrThrow().links().valueObjectFor(typeid(T), address, &holdsSharedValue<T>,
                                                    [&] { return scriptObject; });
}
// Drops the box of a script object (what its finalizer does).
void releaseNativeValue(MonoObject* scriptObject);
MonoClass* nativeValueClass(Domain& domain, const char* fullName);

template <NativeValue T>
struct Marshal<T> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  // Null arrives as an empty value.
  static T fromIcall(MonoObject* object) {
    if (!object) return T{};
    auto* box = dynamic_cast<NativeValueOf<T>*>(nativeValueOf(object));
    if (!box) throw engine::InvalidCastException("Specified cast is not valid.");
    return box->value;
  }
  static MonoObject* toIcall(const T& value) {
    if constexpr (IsSharedValue<T>::value) {
      if (value)
        return currentDomainOrThrow().links().valueObjectFor(typeid(T), value.get(), &holds,
                                                             [&] { return newObject(value); });
    }
    return newObject(value);
  }
  static MonoObject* toManaged(const T& value) { return toIcall(value); }
  static T fromManaged(MonoObject* object) { return fromIcall(object); }
  static MonoClass* elementClass() {
    return cachedClass<T>([](Domain& domain) { return nativeValueClass(domain, NativeValueClass<T>::fullName); });
  }
  static const CsType& cs() {
    static const CsType type = CsType::builtin(NativeValueClass<T>::csName);
    return type;
  }

 private:
  static MonoObject* newObject(const T& value) {
    if (MonoObject* derived = NativeValueSubclass<T>::make(value)) return derived;
    return newNativeValueObject(elementClass(), std::make_unique<NativeValueOf<T>>(value));
  }
  // The script object still holds the value at `address`.
  static bool holds(MonoObject* scriptObject, const void* address) {
    if constexpr (IsSharedValue<T>::value) return holdsSharedValue<T>(scriptObject, address);
    return false;
  }
};

// A native value that may be none (a null std::shared_ptr) for a member that returns it:
// null reaches the script as null, where the plain marshalling makes a script object that
// holds nothing. Bind the member with withResultType(NativeValueClass<T>::csName).
template <NativeValue T>
MonoObject* nativeValueOrNull(const T& value) {
  return value ? Marshal<T>::toIcall(value) : nullptr;
}

// The receiver of a member bound on X for a native value std::shared_ptr<X>.
template <class X>
X& nativeValueReceiver(MonoObject* self) {
  auto* box = dynamic_cast<NativeValueOf<std::shared_ptr<X>>*>(nativeValueOf(self));
  if (!box || !box->value) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return *box->value;
}

// A raw native address ("System.IntPtr"); only for the facade's own plumbing.
struct NativeAddress {
  void* pointer = nullptr;
};

template <>
struct Marshal<NativeAddress> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = true;
  using Icall = void*;
  using Managed = void*;
  static NativeAddress fromIcall(void* pointer) { return {pointer}; }
  static void* toIcall(NativeAddress address) { return address.pointer; }
  static void* toManaged(NativeAddress address) { return address.pointer; }
  static NativeAddress fromManaged(void* pointer) { return {pointer}; }
  static MonoClass* elementClass() { return mono_get_intptr_class(); }
  static const CsType& cs() {
    static const CsType type = CsType::builtin("global::System.IntPtr");
    return type;
  }
};

}  // namespace scripting
