#pragma once
// Script delegates as native callables, and native callables as delegates (see
// native_function.h). A delegate handed to native code becomes a
// std::function that holds it by GC handle and calls its Invoke through an unmanaged thunk,
// entering the delegate's domain for the call (so it may be called from any thread). Once
// that domain is unloaded, calling it throws engine::ScriptEndedException (a null reference).
//
// mono_runtime_delegate_invoke is never used: it aborts when the delegate reaches an internal
// call.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/exception.h"
#include "scripting/binding/marshal.h"
#include "scripting/binding/native_function.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/gc_handle.h"

namespace scripting {

template <class Sig>
class ScriptCallable;

template <class R, class... A>
class ScriptCallable<R(A...)> {
 public:
  // A delegate of the current domain.
  explicit ScriptCallable(MonoObject* delegate) : state_(std::make_shared<State>()) {
    Domain* domain = Domain::current();
    if (!domain) throw engine::InvalidOperationException("a script delegate outside its domain");
    state_->domain = domain->weak_from_this();
    state_->handle = GcHandle(delegate);
    state_->invoke = Thunk<R(A...)>(mono_get_delegate_invoke(mono_object_get_class(delegate)));
  }

  R operator()(A... args) const {
    std::shared_ptr<Domain> domain = state_->domain.lock();
    if (!domain || domain->unloaded()) throw engine::ScriptEndedException("the script function's domain is unloaded");
    DomainScope scope(*domain);
    MonoObject* delegate = state_->handle.target();
    if (!delegate) throw engine::ScriptEndedException("the script function was released");
    return state_->invoke(delegate, std::forward<A>(args)...);
  }

  // The delegate, while its domain lives.
  MonoObject* delegateObject() const { return state_->handle.target(); }
  // Whether the delegate is of that domain, or of a domain that has ended.
  bool belongsTo(const Domain& domain) const {
    std::shared_ptr<Domain> own = state_->domain.lock();
    return !own || own->unloaded() || own.get() == &domain;
  }

 private:
  struct State {
    std::weak_ptr<Domain> domain;
    GcHandle handle;
    Thunk<R(A...)> invoke;
  };
  std::shared_ptr<State> state_;
};

// The callable a function holds when it is of type F, else null. (GCC 12 warns, wrongly,
// that std::function::target reads uninitialised storage once inlined into some callers.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <class F, class Sig>
const F* targetOf(const std::function<Sig>& function) {
  if (function.target_type() != typeid(F)) return nullptr;
  return function.template target<F>();
}
#pragma GCC diagnostic pop

// A native function with an identity: its copies share one Engine.NativeFunction, so a
// script that reads the callback twice gets one delegate, equal to itself (and `-=` of what
// was read removes it).
template <class Sig>
struct IdentifiedFunction;
template <class R, class... A>
struct IdentifiedFunction<R(A...)> {
  std::shared_ptr<std::function<R(A...)>> function;
  std::shared_ptr<NativeFunction> native;
  R operator()(A... args) const { return (*function)(std::forward<A>(args)...); }
};

// Whether the function is native and has no identity yet.
template <class R, class... A>
bool hasNoIdentity(const std::function<R(A...)>& function) {
  return function && !targetOf<ScriptCallable<R(A...)>>(function) && !targetOf<IdentifiedFunction<R(A...)>>(function);
}

// The function itself when it is empty, a script delegate or has its identity already;
// else the same function with an identity of its own.
template <class R, class... A>
std::function<R(A...)> identifiedFunction(const std::function<R(A...)>& function) {
  if (!hasNoIdentity(function)) return function;
  auto held = std::make_shared<std::function<R(A...)>>(function);
  auto native =
      makeNativeFunction(std::function<R(A...)>([held](A... args) -> R { return (*held)(std::forward<A>(args)...); }));
  return IdentifiedFunction<R(A...)>{std::move(held), std::move(native)};
}
// Gives a callback field's native function its identity in place, so that every later read
// hands scripts the same delegate; returns the field's function.
template <class R, class... A>
const std::function<R(A...)>& identifyInPlace(std::function<R(A...)>& field) {
  if (hasNoIdentity(field)) field = identifiedFunction(field);
  return field;
}

// A delegate type of System: Action<...> without a result, Func<..., R> with one.
template <class R, class... A>
struct Marshal<std::function<R(A...)>> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  // Null becomes an empty function.
  static std::function<R(A...)> fromIcall(MonoObject* delegate) {
    if (!delegate) return {};
    return ScriptCallable<R(A...)>(delegate);
  }
  // A function made from a script delegate goes back as that delegate; a native one as an
  // Engine.NativeFunction, which the facade's member turns into a delegate of its declared
  // type before the script sees it.
  static MonoObject* toIcall(const std::function<R(A...)>& function) {
    if (!function) return nullptr;
    if (auto* callable = function.template target<ScriptCallable<R(A...)>>()) return callable->delegateObject();
    if (auto* identified = targetOf<IdentifiedFunction<R(A...)>>(function))
      return Marshal<std::shared_ptr<NativeFunction>>::toIcall(identified->native);
    return Marshal<std::shared_ptr<NativeFunction>>::toIcall(makeNativeFunction(function));
  }
  // An argument of a call into scripts has no facade member to wrap it: only script
  // delegates go that way.
  static MonoObject* toManaged(const std::function<R(A...)>& function) {
    if (!function) return nullptr;
    if (auto* callable = function.template target<ScriptCallable<R(A...)>>()) return callable->delegateObject();
    throw engine::NotSupportedException("a native function cannot be handed to a script callback");
  }
  static std::function<R(A...)> fromManaged(MonoObject* delegate) { return fromIcall(delegate); }
  static MonoClass* elementClass() { return mono_get_object_class(); }
  static const CsType& cs() {
    static const CsType type =
        CsType::delegate(Marshal<std::remove_cvref_t<R>>::cs(), {&Marshal<std::remove_cvref_t<A>>::cs()...});
    return type;
  }
};

}  // namespace scripting
