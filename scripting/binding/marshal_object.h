#pragma once
// Engine objects cross as the script objects that stand for them (see object_links.h):
// T* and engine::Ref<T> for any bound class T derived from engine::Object.

#include <mono/metadata/object.h>

#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "scripting/binding/class_cache.h"
#include "scripting/binding/marshal.h"
#include "scripting/binding/object_links.h"

namespace scripting {

template <class T>
concept EngineObject = std::is_base_of_v<engine::Object, std::remove_cv_t<T>>;

// The facade class of a bound native type in the current domain.
MonoClass* boundMonoClass(Domain& domain, const std::type_info& native);

template <EngineObject T>
struct EngineObjectMarshal {
  using Plain = std::remove_cv_t<T>;
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  static MonoObject* scriptObjectOf(const T* object) {
    if (!object) return nullptr;
    return currentDomainOrThrow().links().scriptObjectFor(
        const_cast<engine::Object*>(static_cast<const engine::Object*>(object)));
  }
  static const CsType& cs() {
    static const CsType type = CsType::bound(typeid(Plain));
    return type;
  }
  static MonoClass* elementClass() {
    return cachedClass<Plain>([](Domain& domain) { return boundMonoClass(domain, typeid(Plain)); });
  }
};

template <EngineObject T>
struct Marshal<T*> : EngineObjectMarshal<T> {
  // The script object's static type guarantees the native object is a T.
  static T* fromIcall(MonoObject* object) { return static_cast<T*>(ObjectLinks::nativeOf(object)); }
  static MonoObject* toIcall(T* object) { return EngineObjectMarshal<T>::scriptObjectOf(object); }
  static MonoObject* toManaged(T* object) { return toIcall(object); }
  static T* fromManaged(MonoObject* object) { return fromIcall(object); }
};

// A weak handle: a destroyed object arrives as an empty handle instead of failing (the
// absent object it is), and a dead handle leaves as null.
template <EngineObject T>
struct Marshal<engine::Ref<T>> : EngineObjectMarshal<T> {
  static engine::Ref<T> fromIcall(MonoObject* object) {
    engine::Ref<engine::Object> ref = ObjectLinks::refOf(object);
    if (!ref.alive()) return {};
    return engine::Ref<T>(static_cast<T*>(ref.unsafeGet()));
  }
  static MonoObject* toIcall(const engine::Ref<T>& ref) { return EngineObjectMarshal<T>::scriptObjectOf(ref.tryGet()); }
  static MonoObject* toManaged(const engine::Ref<T>& ref) { return toIcall(ref); }
  static engine::Ref<T> fromManaged(MonoObject* object) { return fromIcall(object); }
};

}  // namespace scripting
