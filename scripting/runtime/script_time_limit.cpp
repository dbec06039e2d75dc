#include "scripting/runtime/script_time_limit.h"

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/profiler.h>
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
#include "scripting/runtime/managed_redirect.h"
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
  // The domain of the running call and its facade, for entering the facade's stop there.
  std::atomic<MonoDomain*> domain{nullptr};
  std::atomic<MonoImage*> facade{nullptr};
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

MonoMethod* threadMethod(const char* name) {
  MonoClass* thread = mono_class_from_name(mono_get_corlib(), "System.Threading", "Thread");
  return thread ? mono_class_get_method_from_name(thread, name, 0) : nullptr;
}

// Code of a script assembly or of the facade, compiled from metadata: never the runtime's
// library or one of its wrappers (which have no token).
bool isScriptMethod(MonoMethod* method) {
  MonoImage* image = mono_class_get_image(mono_method_get_class(method));
  return image != mono_get_corlib() && (mono_method_get_token(method) >> 24) == 0x06;
}

enum class Entry { Entered, NotThere, Unsupported };

// Makes the main thread, busy in script code of domain, enter the facade's
// Engine.ScriptCallStop.Now, which aborts the thread from there. Compiled on this thread, in
// that domain, the first time it is needed there. The thread is looked at a few times, a
// millisecond apart: a loop that throws and catches spends most of its time in the runtime's
// code, and comes through its own now and then.
Entry enterStop(MonoDomain* domain, MonoImage* facade) {
  if (!domain || !facade) return Entry::Unsupported;
  MonoDomain* root = MonoRuntime::get().rootDomain();
  void* code = nullptr;
  if (!mono_domain_set(domain, /*force=*/0)) return Entry::Unsupported;
  if (MonoClass* stop = mono_class_from_name(facade, "Engine", "ScriptCallStop"))
    if (MonoMethod* now = mono_class_get_method_from_name(stop, "Now", 0)) code = mono_compile_method(now);
  mono_domain_set(root, /*force=*/0);
  constexpr int kLooks = 20;
  for (int look = 0; look < kLooks; ++look) {
    switch (ManagedRedirect::enter(MonoRuntime::get().mainPthread(), domain, code, &isScriptMethod)) {
      case ManagedRedirect::Outcome::Entered:
        return Entry::Entered;
      case ManagedRedirect::Outcome::Unsupported:
        return Entry::Unsupported;
      default:
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return Entry::NotThere;
}

void watch() {
  State& s = state();
  // Known to Mono, in the root domain, so that it may ask Mono to abort another thread.
  mono_thread_attach(MonoRuntime::get().rootDomain());
  MonoThread* mainThread = MonoRuntime::get().mainMonoThread();
  std::uint64_t seen = 0;
  Clock::time_point since{};
  int missed = 0;  // periods past the limit in which the thread was never in script code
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
      missed = 0;
      continue;
    }
    if (Clock::now() - since < std::chrono::duration<double>(limit)) continue;
    // Past the limit, and again each period while the call still runs. The main thread ending
    // the call meanwhile waits for this to finish, and sees that its call was stopped; a call
    // that ended before is left alone.
    s.firing.store(call);
    if (s.call.load() == call) {
      s.stopped.store(call);
      // First from inside script code, where the abort is raised as by a call the script
      // made. Mono's own abort raises it wherever the thread was interrupted, and in a loop
      // that throws and catches that was seen to end the thread instead of the call; it is
      // kept for what the entry cannot reach: a wait or a long call in native code (it breaks
      // waits and is raised at the thread's next check), and platforms without the entry.
      const Entry entry = enterStop(s.domain.load(), s.facade.load());
      if (entry == Entry::NotThere) ++missed;
      if (entry == Entry::Unsupported || missed >= 2) mono_thread_stop(mainThread);
    }
    s.firing.store(0);
  }
}

// Clears the main thread's abort request once the stopped call has left script code. An
// abort asked for while the thread was in native code may still be pending and be raised by
// the first call: the next one then resets it. Resetting when none is requested throws
// ThreadStateException, which ends the loop.
void resetAbort() {
  static MonoMethod* const reset = threadMethod("ResetAbort");
  static MonoClass* const abortClass =
      mono_class_from_name(mono_get_corlib(), "System.Threading", "ThreadAbortException");
  if (!reset) return;
  for (int attempt = 0; attempt < 3; ++attempt) {
    MonoObject* failure = nullptr;
    mono_runtime_invoke(reset, nullptr, nullptr, &failure);
    if (!failure || mono_object_get_class(failure) != abortClass) return;
  }
}

// A script's catch block is about to run while its call is being stopped. The abort may not
// leave through the block's end on its own: the runtime raises it again there only from
// frames it has not marked as below an earlier catch (a mark kept until the abort is reset),
// and an abort asked for while the thread was in native code (a loop that throws spends most
// of its time in the runtime's throw code) waits for a check that throwing and catching
// never pass. So whatever the block caught, the abort is reset, which clears the mark, and
// asked for again from here, where it is raised at once: the runtime then raises it again at
// the block's end.
void onCatch(MonoProfiler*, MonoMethod* method, std::uint32_t, MonoExceptionEnum kind, MonoObject* exception) {
  thread_local bool rearming = false;
  if (!exception || kind != MONO_EXCEPTION_CLAUSE_NONE || rearming) return;
  if (!ScriptTimeLimit::stoppingThisCall() || !isScriptMethod(method)) return;
  static MonoMethod* const abort = threadMethod("Abort");
  if (!abort) return;
  rearming = true;
  resetAbort();
  // A self-abort raises here at once; the invoke takes it, and the thread stays aborting.
  MonoObject* raised = nullptr;
  mono_runtime_invoke(abort, mono_thread_current(), nullptr, &raised);
  rearming = false;
}

}  // namespace

void ScriptTimeLimit::beforeRuntimeStarts() {
  MonoProfilerHandle handle = mono_profiler_create(nullptr);
  mono_profiler_enable_clauses();
  mono_profiler_set_exception_clause_callback(handle, &onCatch);
}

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

void ScriptTimeLimit::callBegins(MonoDomain* domain, MonoImage* facade) {
  State& s = state();
  s.domain.store(domain, std::memory_order_relaxed);
  s.facade.store(facade, std::memory_order_relaxed);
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
