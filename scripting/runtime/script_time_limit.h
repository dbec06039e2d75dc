#pragma once
// ScriptTimeLimit: how long one call from the main thread into a game's scripts may run. A
// call that runs past the limit (a script that loops for ever in GameStart, in a frame
// callback, in a delayed call) is stopped with a ThreadAbortException in the script. It
// leaves the call, and the native caller gets it as a ManagedException whose message names
// the limit. When the call has returned, the thread's abort request is reset (the next call
// runs normally) and the stop handler hears of it once: the game shell ends the game there.
//
// How the abort is raised:
// - A watcher thread makes the main thread, caught in its script code, enter a facade method
//   that aborts the thread from there (ManagedRedirect), as if the script had called it.
//   Mono's own abort of another thread raises the exception wherever that thread was
//   interrupted; in a loop that throws and catches that was seen to end the thread instead
//   of the call, and one asked for while the thread was in one of the runtime's stubs waits
//   for a check that a loop of managed calls never reaches.
// - Mono's own abort (mono_thread_stop) stays for a thread never found in script code for
//   two periods (a wait or a long call in native code: it breaks waits and is raised at the
//   thread's next check) and for platforms without the entry.
// - A catch block that goes on: the runtime raises the abort again at the block's end only
//   from frames it has not marked as below an earlier catch, and a loop that throws and
//   catches spends its time in the runtime's throw code, where a pending abort waits. So a
//   hook on script catch blocks resets and renews the abort as such a block begins, whatever
//   it caught (the runtime reports exception clauses to it; it returns at once unless a call
//   is being stopped).
//
// What cannot be stopped: a script that resets the abort itself (Thread.ResetAbort) and
// loops on, and native code that never returns to the script. Calls on other threads (the
// RPC worker's) are not timed.
//
// The cost on the main thread is four stores and a load per outermost call, and calls that
// would go through an unmanaged thunk go through mono_runtime_invoke instead (about 40 ns
// more a call; see thunk.h). With the limit at 0 neither applies. The watcher wakes a few
// times per limit.

#include <mono/metadata/appdomain.h>
#include <mono/metadata/image.h>

#include <functional>
#include <string>

namespace scripting {

class ScriptTimeLimit {
 public:
  static constexpr double kDefaultSeconds = 10.0;

  // The limit in seconds; 0 for none. Negative or not-a-number values throw
  // engine::ArgumentException. Takes effect for calls that start after it.
  static void setSeconds(double seconds);
  // Once, before the runtime starts: lets a stopped call's abort outlast catch blocks.
  static void beforeRuntimeStarts();
  static double seconds();

  // Told, on the main thread, right after a call that was stopped has returned, with a text
  // that says so. It must not throw and must not call scripts of the stopped game.
  static void setStopHandler(std::function<void(const std::string&)> handler);

  // The outermost call into a script domain on the main thread begins and ends (DomainScope).
  static void callBegins(MonoDomain* domain, MonoImage* facade);
  static void callEnds();
  // True on the main thread while a limit is set: its calls into scripts must then return
  // the abort to their caller (mono_runtime_invoke does; an unmanaged thunk does not).
  static bool watchesThisThread();
  // True on the main thread while the running call has been stopped.
  static bool stoppingThisCall();
  // The message of a stopped call: "the script call ran longer than 10 s and was stopped".
  static std::string stopMessage();
};

}  // namespace scripting
