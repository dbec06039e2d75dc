#pragma once
// ManagedRedirect: makes another thread that is running a script's JIT-compiled code call a
// given managed method, as if the instruction it was about to run were a call of it.
//
// The script time limit needs it where the runtime's own abort does not end a call: an abort
// asked for while the thread was in one of the runtime's stubs (a delegate's invoke code, say)
// waits for a check the thread reaches only by calling into native code, and a loop that never
// does runs on. Entered from script code, the method raises the abort there and then.
//
// The thread is interrupted with a signal of its own. Its handler parks the thread and hands
// the interrupted instruction and stack pointer to the asking thread, which decides; the
// handler then either leaves the thread as it was or enters the method. It is entered only
// where that is as sound as a call would have been:
// - the instruction is inside the code of a method of the given domain that `accept` takes
//   (the runtime's stubs and trampolines have no entry in the domain's code table), at least
//   one instruction past the prolog that sets its frame up (the runtime unwinds a frame above
//   another by the instruction before its return address);
// - the stack is aligned as at a call, and no return instruction follows within a few bytes
//   (in an epilog the frame is already half undone).
// The method must take no arguments and never return: the registers the interrupted code was
// using are not kept. Its return address is the interrupted instruction, so the runtime's
// unwinder walks on into the interrupted method, whose handlers run as for any exception.
//
// Only on x86-64 Linux; elsewhere every attempt answers Unsupported.

#include <pthread.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <chrono>
#include <functional>

namespace scripting {

class ManagedRedirect {
 public:
  enum class Outcome {
    Entered,          // the thread now runs the method
    NotInScriptCode,  // it was somewhere else (native code, a stub, a prolog): try again later
    NoAnswer,         // it did not take the signal in time (signals blocked, not running)
    Unsupported,      // no signal to be had, or not this platform
  };

  // From any thread but `thread`. `code` is the compiled entry of the method, in `domain`.
  // `accept` is asked on the calling thread while the target is parked; it must not wait for
  // the target.
  static Outcome enter(pthread_t thread, MonoDomain* domain, void* code, const std::function<bool(MonoMethod*)>& accept,
                       std::chrono::milliseconds wait = std::chrono::milliseconds(200));
};

}  // namespace scripting
