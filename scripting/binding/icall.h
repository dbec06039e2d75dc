#pragma once
// The internal-call entry of a bound member, made from the C++ function alone: the template
// deduces the signature, converts each parameter with Marshal, calls the function, converts
// the result, and guards the edge.
//
// The guard: mono_raise_exception does not unwind C++ frames, so an entry catches every C++
// exception, lets its locals be destroyed, and raises the managed exception (as a pending
// exception, which Mono throws when the entry returns) as its very last step.

#include <mono/metadata/object.h>

#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>

#include "engine/core/exception.h"
#include "scripting/binding/binding_table.h"
#include "scripting/binding/marshal.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/native_value.h"
#include "scripting/runtime/managed_exception.h"

namespace scripting {

// The managed form of the failure in flight, raised when the entry returns.
void raiseCurrentFailure() noexcept;

template <class Ret, class Fn>
Ret guardedCall(Fn&& fn) noexcept {
  try {
    return fn();
  } catch (...) {
    raiseCurrentFailure();
  }
  if constexpr (!std::is_void_v<Ret>) return Ret{};
}

// ---- signatures

template <class... T>
struct TypeList {};

template <class List>
struct SplitFirst;
template <class First, class... Rest>
struct SplitFirst<TypeList<First, Rest...>> {
  using Head = First;
  using Tail = TypeList<Rest...>;
};

template <class F>
struct FnInfo;

template <class R, class... A>
struct FnInfo<R (*)(A...)> {
  using Ret = R;
  using Class = void;
  using Args = TypeList<A...>;
};
template <class R, class... A>
struct FnInfo<R (*)(A...) noexcept> : FnInfo<R (*)(A...)> {};
template <class R, class C, class... A>
struct FnInfo<R (C::*)(A...)> {
  using Ret = R;
  using Class = C;
  using Args = TypeList<A...>;
};
template <class R, class C, class... A>
struct FnInfo<R (C::*)(A...) const> : FnInfo<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnInfo<R (C::*)(A...) noexcept> : FnInfo<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnInfo<R (C::*)(A...) const noexcept> : FnInfo<R (C::*)(A...)> {};

// ---- parameters, results and receivers

// One parameter as written in the C++ signature.
template <class A>
struct Arg {
  using M = Marshal<std::remove_cvref_t<A>>;
  using Icall = typename M::Icall;
  static constexpr bool kByRef = false;
  static decltype(auto) from(Icall value) { return M::fromIcall(value); }
  static const CsType& cs() { return M::cs(); }
};

// A mutable reference to a blittable struct: "ref T" in C#, written back.
template <class T>
requires(!std::is_const_v<T> && Blittable<T>) struct Arg<T&> {
  using Icall = T*;
  static constexpr bool kByRef = true;
  static T& from(T* value) {
    if (!value) throw engine::NullReferenceException("a struct argument arrived without a value");
    return *value;
  }
  static const CsType& cs() { return Marshal<T>::cs(); }
};

template <class R>
struct IcallResultOf {
  using type = typename Marshal<std::remove_cvref_t<R>>::Icall;
};
template <>
struct IcallResultOf<void> {
  using type = void;
};

template <class R>
struct Result {
  using M = Marshal<std::remove_cvref_t<R>>;
  // Blittable structs come back through an out parameter.
  static constexpr bool kOut = M::kStructRef;
  static const CsType& cs() { return M::cs(); }
};

// The receiver of an instance member: a struct arrives by reference ("ref this"), an engine
// object as its script object, a native value (X or std::shared_ptr<X>) as the script object
// carrying it.
template <class Self>
struct Receiver {
  static constexpr bool kStruct = Blittable<std::remove_cv_t<Self>>;
  using Icall = std::conditional_t<kStruct, Self*, MonoObject*>;
  static Self& from(Icall self) {
    if constexpr (kStruct) {
      if (!self) throw engine::NullReferenceException("a struct receiver arrived without a value");
      return *self;
    } else if constexpr (NativeValue<std::shared_ptr<Self>>) {
      return nativeValueReceiver<Self>(self);
    } else if constexpr (NativeValue<Self>) {
      auto* box = dynamic_cast<NativeValueOf<Self>*>(nativeValueOf(self));
      if (!box) throw engine::NullReferenceException("Object reference not set to an instance of an object");
      return box->value;
    } else {
      static_assert(EngineObject<Self>, "instance members bind engine objects, blittable structs and native values");
      engine::Object* native = ObjectLinks::nativeOf(self);
      if (!native) throw engine::NullReferenceException("Object reference not set to an instance of an object");
      return *static_cast<Self*>(native);
    }
  }
};

template <class R, class... A>
MemberSignature describeSignature(TypeList<A...>) {
  return MemberSignature{&Result<R>::cs(), {ParamInfo{&Arg<A>::cs(), Arg<A>::kByRef}...}};
}

// ---- entries

// How an instance member's function takes its receiver: a member function, or a free
// function whose first parameter is the receiver (by reference or by pointer).
template <class F>
struct InstanceShape {
  using Info = FnInfo<F>;
  static constexpr bool kMember = !std::is_void_v<typename Info::Class>;
  using First = typename SplitFirst<typename Info::Args>::Head;
  static constexpr bool kByPointer = std::is_pointer_v<First>;
  using Self = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<First>>>;
  using Args = typename SplitFirst<typename Info::Args>::Tail;
};
template <class F>
requires(!std::is_void_v<typename FnInfo<F>::Class>) struct InstanceShape<F> {
  using Info = FnInfo<F>;
  static constexpr bool kMember = true;
  static constexpr bool kByPointer = false;
  using Self = typename Info::Class;
  using Args = typename Info::Args;
};

template <auto F, class Self, class R, class ArgList>
struct InstanceEntry;

template <auto F, class Self, class R, class... A>
struct InstanceEntry<F, Self, R, TypeList<A...>> {
  using Plain = std::remove_cvref_t<R>;
  using Shape = InstanceShape<decltype(F)>;

  static decltype(auto) run(typename Receiver<Self>::Icall self, typename Arg<A>::Icall... args) {
    Self& receiver = Receiver<Self>::from(self);
    if constexpr (Shape::kMember)
      return (receiver.*F)(Arg<A>::from(args)...);
    else if constexpr (Shape::kByPointer)
      return F(&receiver, Arg<A>::from(args)...);
    else
      return F(receiver, Arg<A>::from(args)...);
  }

  static auto call(typename Receiver<Self>::Icall self, typename Arg<A>::Icall... args) noexcept ->
      typename IcallResultOf<R>::type {
    if constexpr (std::is_void_v<R>) {
      guardedCall<void>([&] { run(self, args...); });
    } else {
      return guardedCall<typename IcallResultOf<R>::type>([&] { return Marshal<Plain>::toIcall(run(self, args...)); });
    }
  }

  static void callOut(typename Receiver<Self>::Icall self, typename Arg<A>::Icall... args, Plain* out) noexcept {
    guardedCall<void>([&] { *out = run(self, args...); });
  }

  static const void* entry() {
    if constexpr (Result<R>::kOut)
      return reinterpret_cast<const void*>(&callOut);
    else
      return reinterpret_cast<const void*>(&call);
  }
};

template <auto F, class R, class ArgList>
struct StaticEntry;

template <auto F, class R, class... A>
struct StaticEntry<F, R, TypeList<A...>> {
  using Plain = std::remove_cvref_t<R>;

  static auto call(typename Arg<A>::Icall... args) noexcept -> typename IcallResultOf<R>::type {
    if constexpr (std::is_void_v<R>) {
      guardedCall<void>([&] { F(Arg<A>::from(args)...); });
    } else {
      return guardedCall<typename IcallResultOf<R>::type>(
          [&] { return Marshal<Plain>::toIcall(F(Arg<A>::from(args)...)); });
    }
  }

  static void callOut(typename Arg<A>::Icall... args, Plain* out) noexcept {
    guardedCall<void>([&] { *out = F(Arg<A>::from(args)...); });
  }

  static const void* entry() {
    if constexpr (Result<R>::kOut)
      return reinterpret_cast<const void*>(&callOut);
    else
      return reinterpret_cast<const void*>(&call);
  }
};

// A constructor: F makes the native object, which the script object being constructed then
// stands for.
template <auto F, class ArgList>
struct ConstructorEntry;

template <auto F, class... A>
struct ConstructorEntry<F, TypeList<A...>> {
  static void call(MonoObject* self, typename Arg<A>::Icall... args) noexcept {
    guardedCall<void>([&] {
      engine::Object* native = F(Arg<A>::from(args)...);
      if (!native) throw engine::NullReferenceException("the native constructor made no object");
      currentDomainOrThrow().links().bind(self, native);
    });
  }
  static const void* entry() { return reinterpret_cast<const void*>(&call); }
};

}  // namespace scripting
