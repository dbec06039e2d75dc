#pragma once
// Bound members that only the main thread may call: they reach the scheduler, the bridge or
// the scene, which the frame uses without a lock. Bound through mainThreadOnly<&f>, a call
// from any other thread (a script's own thread) raises InvalidOperationException in the
// calling script instead of racing the frame.

#include <utility>

namespace scripting {

// Throws engine::InvalidOperationException off the main thread.
void requireMainThread();

template <auto Fn, class = decltype(Fn)>
struct MainThreadOnly;

template <auto Fn, class R, class... A>
struct MainThreadOnly<Fn, R (*)(A...)> {
  static R call(A... args) {
    requireMainThread();
    return Fn(std::forward<A>(args)...);
  }
};

template <auto Fn>
inline constexpr auto mainThreadOnly = &MainThreadOnly<Fn>::call;

}  // namespace scripting
