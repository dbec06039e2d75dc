#include "scripting/runtime/script_time_limit.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/threads.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/text/number_format.h"
#include "scripting/runtime/mono_runtime.h"

namespace scripting {
namespace {

using Clock = std::chrono::steady_clock;

// Shared by the main thread and the watcher. Never destroyed: the watcher runs until the
// process ends.
struct State {
  std::atomic<double> limit{ScriptTimeLimit::kDefaultSeconds};
  // Counts the main thread's outermost calls twice, at their start and at their end: odd
  // while a call runs. Only the main thread writes it.
  std::atomic<std::uint64_t> call{0};
  // The call the watcher is aborting right now (0 for none), and the last call it aborted.
  std::atomic<std::uint64_t> firing{0};
  std::atomic<std::uint64_t> stopped{0};
  std::once_flag watcherStarted;
  std::mutex handlerMutex;
  std::function<void(const std::string&)> handler;
};

State& state() {
  static State* s = new State();
  return *s;
}

// How often the watcher looks: a few times per limit, within bounds.
Clock::duration periodFor(double limit) {
  const double seconds = limit > 0.0 ? std::clamp(limit / 8.0, 0.005, 0.25) : 0.25;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void watch() {
  State& s = state();
  // Known to Mono, in the root domain, so that it may ask Mono to abort another thread.
  mono_thread_attach(MonoRuntime::get().rootDomain());
  MonoThread* mainThread = MonoRuntime::get().mainMonoThread();
  std::uint64_t seen = 0;
  Clock::time_point since{};
  for (;;) {
    const double limit = s.limit.load();
    std::this_thread::sleep_for(periodFor(limit));
    const std::uint64_t call = s.call.load();
    if (limit <= 0.0 || (call & 1) == 0) {
      seen = 0;
      continue;
    }
    if (call != seen) {
      seen = call;
      since = Clock::now();
      continue;
    }
    if (Clock::now() - since < std::chrono::duration<double>(limit)) continue;
    // Past the limit, and again each period while the call still runs (a script that reset
    // the abort). The main thread ending the call meanwhile waits for this to finish, and
    // sees that its call was stopped; a call that ended before is left alone.
    s.firing.store(call);
    if (s.call.load() == call) {
      s.stopped.store(call);
      mono_thread_stop(mainThread);
    }
    s.firing.store(0);
  }
}

// Clears the main thread's abort request once the stopped call has left script code. An
// abort asked for while the thread was in native code may still be pending and be raised by
// the first call: the next one then resets it. Resetting when none is requested throws
// ThreadStateException, which ends the loop.
void resetAbort() {
  static MonoMethod* const reset = [] {
    MonoClass* thread = mono_class_from_name(mono_get_corlib(), "System.Threading", "Thread");
    return thread ? mono_class_get_method_from_name(thread, "ResetAbort", 0) : nullptr;
  }();
  static MonoClass* const abortClass =
      mono_class_from_name(mono_get_corlib(), "System.Threading", "ThreadAbortException");
  if (!reset) return;
  for (int attempt = 0; attempt < 3; ++attempt) {
    MonoObject* failure = nullptr;
    mono_runtime_invoke(reset, nullptr, nullptr, &failure);
    if (!failure || mono_object_get_class(failure) != abortClass) return;
  }
}

}  // namespace

void ScriptTimeLimit::setSeconds(double seconds) {
  if (std::isnan(seconds) || seconds < 0.0)
    throw engine::ArgumentException("the script time limit must be 0 (none) or a positive number of seconds",
                                    engine::ParamName("seconds"));
  state().limit.store(std::isinf(seconds) ? 0.0 : seconds);
}

double ScriptTimeLimit::seconds() { return state().limit.load(); }

void ScriptTimeLimit::setStopHandler(std::function<void(const std::string&)> handler) {
  std::lock_guard lock(state().handlerMutex);
  state().handler = std::move(handler);
}

void ScriptTimeLimit::callBegins() {
  State& s = state();
  if (s.limit.load(std::memory_order_relaxed) > 0.0) {
    try {
      std::call_once(s.watcherStarted, [] { std::thread(watch).detach(); });
    } catch (const std::exception& e) {
      // No thread to be had: the call runs untimed, and the next one tries again.
      engine::Debug::LogError(std::string("the script time limit has no watcher: ") + e.what());
    }
  }
  s.call.store(s.call.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void ScriptTimeLimit::callEnds() {
  State& s = state();
  const std::uint64_t call = s.call.load(std::memory_order_relaxed);
  s.call.store(call + 1);
  while (s.firing.load() == call) std::this_thread::yield();
  if (s.stopped.load() != call) return;
  resetAbort();
  // Runs in a destructor (DomainScope's), maybe while an exception is in flight: nothing
  // may leave it.
  try {
    std::function<void(const std::string&)> handler;
    {
      std::lock_guard lock(s.handlerMutex);
      handler = s.handler;
    }
    if (handler) handler(stopMessage());
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ending the stopped game failed: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("ending the stopped game failed");
  }
}

bool ScriptTimeLimit::watchesThisThread() {
  return state().limit.load(std::memory_order_relaxed) > 0.0 && MonoRuntime::onMainThread();
}

bool ScriptTimeLimit::stoppingThisCall() {
  if (!MonoRuntime::onMainThread()) return false;
  const std::uint64_t call = state().call.load(std::memory_order_relaxed);
  return (call & 1) == 1 && state().stopped.load() == call;
}

std::string ScriptTimeLimit::stopMessage() {
  return "the script call ran longer than " + engine::formatNumber(seconds()) + " s and was stopped";
}

}  // namespace scripting
