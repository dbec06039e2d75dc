#pragma once
// Thunk<R(A...)>: a script method called through its unmanaged thunk, the fast way in from
// native code (about 12 ns against 40 to 60 ns for mono_runtime_invoke). Arguments and the
// result are marshalled as in calls into scripts: value types boxed, texts as managed
// strings, engine objects as their script objects. A script exception comes back through
// the thunk's out-parameter and is thrown as a ManagedException.
//
// Call it only inside the method's domain (DomainScope), on an object of that domain.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <type_traits>

#include "engine/core/exception.h"
#include "scripting/binding/marshal.h"
#include "scripting/runtime/managed_exception.h"

namespace scripting {

template <class Sig>
class Thunk;

template <class R, class... A>
class Thunk<R(A...)> {
  using Result = typename Marshal<std::remove_cvref_t<R>>::Managed;
  using InstanceFn = Result (*)(MonoObject*, typename Marshal<std::remove_cvref_t<A>>::Managed...,
                                MonoException**);
  using StaticFn = Result (*)(typename Marshal<std::remove_cvref_t<A>>::Managed..., MonoException**);

 public:
  Thunk() = default;
  explicit Thunk(MonoMethod* method)
      : fn_(method ? mono_method_get_unmanaged_thunk(method) : nullptr) {}

  explicit operator bool() const { return fn_ != nullptr; }

  // An instance method on `self`.
  R operator()(MonoObject* self, A... args) const {
    if (!fn_) throw engine::NullReferenceException("no script method to call");
    if (!self) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    MonoException* failure = nullptr;
    if constexpr (std::is_void_v<R>) {
      reinterpret_cast<InstanceFn>(fn_)(self, Marshal<std::remove_cvref_t<A>>::toManaged(args)..., &failure);
      throwIfException(reinterpret_cast<MonoObject*>(failure));
    } else {
      Result result = reinterpret_cast<InstanceFn>(fn_)(
          self, Marshal<std::remove_cvref_t<A>>::toManaged(args)..., &failure);
      throwIfException(reinterpret_cast<MonoObject*>(failure));
      return Marshal<std::remove_cvref_t<R>>::fromManaged(result);
    }
  }

  // A static method.
  R invokeStatic(A... args) const {
    if (!fn_) throw engine::NullReferenceException("no script method to call");
    MonoException* failure = nullptr;
    if constexpr (std::is_void_v<R>) {
      reinterpret_cast<StaticFn>(fn_)(Marshal<std::remove_cvref_t<A>>::toManaged(args)..., &failure);
      throwIfException(reinterpret_cast<MonoObject*>(failure));
    } else {
      Result result = reinterpret_cast<StaticFn>(fn_)(Marshal<std::remove_cvref_t<A>>::toManaged(args)..., &failure);
      throwIfException(reinterpret_cast<MonoObject*>(failure));
      return Marshal<std::remove_cvref_t<R>>::fromManaged(result);
    }
  }

 private:
  void* fn_ = nullptr;
};

}  // namespace scripting
