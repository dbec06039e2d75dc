#pragma once
// A native function handed to scripts (a callback field that native code set, read back by a
// script). It crosses as an Engine.NativeFunction, a script object holding a type-erased
// call, and the facade wraps that in a delegate of the type the member declares
// (Engine.NativeFunction.AsDelegate): the script calls it, combines it with its own
// delegates (+=) and hands it back like any delegate. The delegate passes its arguments as an
// object array, value types boxed; the call converts them with Marshal and boxes the result.

#include <mono/metadata/object.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/exception.h"
#include "scripting/binding/native_value.h"

namespace scripting {

struct NativeFunction {
  std::function<MonoObject*(MonoArray*)> call;
};

}  // namespace scripting

SCRIPTING_NATIVE_VALUE(std::shared_ptr<scripting::NativeFunction>, "Engine", "NativeFunction")

namespace scripting {

// Numbers, bool and enums travel boxed; everything else is an object already.
template <class T>
constexpr bool kBoxedManaged = !std::is_pointer_v<typename Marshal<T>::Managed>;

template <class A>
std::remove_cvref_t<A> argumentFromBox(MonoObject* boxed) {
  using T = std::remove_cvref_t<A>;
  using M = Marshal<T>;
  if constexpr (kBoxedManaged<T>) {
    if (!boxed) throw engine::ArgumentNullException(engine::ParamName("arg"));
    return M::fromManaged(*static_cast<typename M::Managed*>(mono_object_unbox(boxed)));
  } else {
    return M::fromManaged(reinterpret_cast<typename M::Managed>(boxed));
  }
}

template <class R>
MonoObject* resultToBox(const R& result) {
  using T = std::remove_cvref_t<R>;
  using M = Marshal<T>;
  if constexpr (kBoxedManaged<T>) {
    typename M::Managed managed = M::toManaged(result);
    return mono_value_box(currentMonoDomain(), M::elementClass(), &managed);
  } else {
    return reinterpret_cast<MonoObject*>(M::toManaged(result));
  }
}

template <class R, class... A>
std::shared_ptr<NativeFunction> makeNativeFunction(std::function<R(A...)> function) {
  auto native = std::make_shared<NativeFunction>();
  native->call = [function = std::move(function)](MonoArray* args) -> MonoObject* {
    constexpr std::size_t count = sizeof...(A);
    std::size_t given = args ? mono_array_length(args) : 0;
    if (given != count)
      throw engine::ArgumentException("the function takes " + std::to_string(count) + " arguments, not " +
                                      std::to_string(given));
    return [&]<std::size_t... I>(std::index_sequence<I...>)->MonoObject* {
      std::tuple<std::remove_cvref_t<A>...> values{argumentFromBox<A>(mono_array_get(args, MonoObject*, I))...};
      if constexpr (std::is_void_v<R>) {
        function(std::get<I>(values)...);
        return nullptr;
      } else {
        return resultToBox<R>(function(std::get<I>(values)...));
      }
    }
    (std::make_index_sequence<count>());
  };
  return native;
}

}  // namespace scripting
