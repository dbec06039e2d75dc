#pragma once
// Thunk<R(A...)>: a script method called the fast way in from native code. Its unmanaged
// thunk costs about 12 ns a call against 40 to 60 ns for mono_runtime_invoke; but a thunk
// takes value types boxed, and boxing costs more than the difference, so a method with a
// struct parameter or result goes through mono_runtime_invoke, which takes them by address.
// Arguments and the result are marshalled as in every call into scripts (texts as managed
// strings, engine objects as their script objects). A script exception comes back through
// the exception out-parameter and is thrown as a ManagedException.
//
// On the main thread while a script time limit is set, calls go through mono_runtime_invoke
// too: the abort that stops a call past the limit passes through a thunk's own exception
// handler and on up through the native frames above it (their destructors unrun), where
// mono_runtime_invoke hands it back like any exception.
//
// Call it only inside the method's domain (DomainScope), on an object of that domain.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/exception.h"
#include "scripting/binding/marshal.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_exception.h"
#include "scripting/runtime/script_time_limit.h"

namespace scripting {

// One argument as mono_runtime_invoke takes it: value types by address, references as they are.
template <class T>
class InvokeArgument {
  using M = Marshal<T>;
  using Stored = std::conditional_t<M::kStructRef, T, typename M::Managed>;

 public:
  explicit InvokeArgument(const T& value) : value_(store(value)) {}
  void* address() {
    if constexpr (!M::kStructRef && std::is_pointer_v<Stored>)
      return value_;
    else
      return &value_;
  }

 private:
  static Stored store(const T& value) {
    if constexpr (M::kStructRef)
      return value;
    else
      return M::toManaged(value);
  }
  Stored value_;
};

// A result of mono_runtime_invoke (value types come boxed).
template <class R>
R fromInvokeResult(MonoObject* result) {
  using M = Marshal<R>;
  if constexpr (M::kStructRef) {
    return M::fromManaged(result);
  } else if constexpr (std::is_pointer_v<typename M::Managed>) {
    return M::fromManaged(reinterpret_cast<typename M::Managed>(result));
  } else {
    if (!result) throw engine::NullReferenceException("the script method returned no value");
    return M::fromManaged(*static_cast<typename M::Managed*>(mono_object_unbox(result)));
  }
}

template <class Sig>
class Thunk;

template <class R, class... A>
class Thunk<R(A...)> {
  using PlainR = std::remove_cvref_t<R>;
  using Result = typename Marshal<PlainR>::Managed;
  using InstanceFn = Result (*)(MonoObject*, typename Marshal<std::remove_cvref_t<A>>::Managed..., MonoException**);
  using StaticFn = Result (*)(typename Marshal<std::remove_cvref_t<A>>::Managed..., MonoException**);
  static constexpr bool kByInvoke =
      (Marshal<std::remove_cvref_t<A>>::kStructRef || ... || false) || Marshal<PlainR>::kStructRef;

 public:
  Thunk() = default;
  explicit Thunk(MonoMethod* method) : method_(method) {
    if (method && !kByInvoke) fn_ = mono_method_get_unmanaged_thunk(method);
  }

  explicit operator bool() const { return method_ != nullptr; }

  // An instance method on `self`.
  R operator()(MonoObject* self, A... args) const {
    if (!self) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    return call<InstanceFn>(self, args...);
  }

  // A static method.
  R invokeStatic(A... args) const { return call<StaticFn>(nullptr, args...); }

 private:
  template <class Fn>
  R call(MonoObject* self, A... args) const {
    if (!method_) throw engine::NullReferenceException("no script method to call");
    if constexpr (kByInvoke) {
      return byInvoke(self, std::index_sequence_for<A...>{}, args...);
    } else {
      // A call the time limit may stop: the abort that stops it would leave a thunk by
      // unwinding the native frames above it, where mono_runtime_invoke returns it.
      if (ScriptTimeLimit::watchesThisThread()) return byInvoke(self, std::index_sequence_for<A...>{}, args...);
      MonoException* failure = nullptr;
      auto run = [&] {
        if constexpr (std::is_same_v<Fn, InstanceFn>)
          return reinterpret_cast<Fn>(fn_)(self, Marshal<std::remove_cvref_t<A>>::toManaged(args)..., &failure);
        else
          return reinterpret_cast<Fn>(fn_)(Marshal<std::remove_cvref_t<A>>::toManaged(args)..., &failure);
      };
      if constexpr (std::is_void_v<R>) {
        run();
        throwIfException(reinterpret_cast<MonoObject*>(failure));
      } else {
        Result result = run();
        throwIfException(reinterpret_cast<MonoObject*>(failure));
        return Marshal<PlainR>::fromManaged(result);
      }
    }
  }

  template <std::size_t... I>
  R byInvoke(MonoObject* self, std::index_sequence<I...>, A... args) const {
    [[maybe_unused]] std::tuple<InvokeArgument<std::remove_cvref_t<A>>...> stored(args...);
    void* addresses[sizeof...(A) + 1] = {std::get<I>(stored).address()..., nullptr};
    MonoObject* result = invoke(method_, self, addresses);
    if constexpr (!std::is_void_v<R>) return fromInvokeResult<PlainR>(result);
  }

  MonoMethod* method_ = nullptr;
  void* fn_ = nullptr;
};

}  // namespace scripting
