#include "scripting/runtime/managed_redirect.h"

#include <mono/jit/jit.h>

#include <time.h>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <thread>

#if defined(__x86_64__) && defined(__linux__)
#include <ucontext.h>
#define GAMEMODULE_MANAGED_REDIRECT 1
#endif

namespace scripting {
namespace {

#ifdef GAMEMODULE_MANAGED_REDIRECT

// One request at a time, shared between the asking thread and the handler. The handler
// touches nothing but these atomics and the interrupted context.
enum Step : int {
  kIdle,
  kAsked,     // the signal is on its way
  kParked,    // the handler took it and is writing the context
  kReported,  // ip and sp are there to read
  kLeave,     // the asker's answer: resume as interrupted
  kEnter,     // the asker's answer: enter `code`
  kDone,      // the handler has applied the answer
  kGaveUp,    // the handler waited too long for an answer and resumed as interrupted
};

// How long the handler waits for the asker. The asker may be stopped meanwhile by a
// collection the parked thread itself started (a thread busy allocating): then nobody
// would answer, and the collection would wait for ever for the asker.
constexpr long kAnswerWaitNs = 10'000'000;

struct Request {
  std::atomic<int> step{kIdle};
  std::atomic<std::uintptr_t> ip{0};
  std::atomic<std::uintptr_t> sp{0};
  std::atomic<std::uintptr_t> code{0};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::uintptr_t>::is_always_lock_free,
              "the signal handler may only use lock-free atomics");

Request request;
std::mutex askers;
int signalNumber = 0;  // 0: none installed yet; -1: none to be had

void onSignal(int, siginfo_t*, void* raw) {
  int expected = kAsked;
  if (!request.step.compare_exchange_strong(expected, kParked)) return;  // late or not ours
  auto* context = static_cast<ucontext_t*>(raw);
  greg_t* registers = context->uc_mcontext.gregs;
  request.ip.store(static_cast<std::uintptr_t>(registers[REG_RIP]));
  request.sp.store(static_cast<std::uintptr_t>(registers[REG_RSP]));
  request.step.store(kReported);
  timespec since{};
  clock_gettime(CLOCK_MONOTONIC, &since);
  int answer;
  while ((answer = request.step.load()) != kLeave && answer != kEnter) {
    __builtin_ia32_pause();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long waited = (now.tv_sec - since.tv_sec) * 1'000'000'000L + (now.tv_nsec - since.tv_nsec);
    if (waited > kAnswerWaitNs) {
      int reported = kReported;
      if (request.step.compare_exchange_strong(reported, kGaveUp)) return;
      answer = reported;  // answered just now
      break;
    }
  }
  if (answer == kEnter) {
    // As a call at the interrupted instruction would have done: the return address goes just
    // below the stack pointer, which the runtime's compiled code never uses for anything else.
    const std::uintptr_t sp = request.sp.load() - sizeof(std::uintptr_t);
    *reinterpret_cast<std::uintptr_t*>(sp) = request.ip.load();
    registers[REG_RSP] = static_cast<greg_t>(sp);
    registers[REG_RIP] = static_cast<greg_t>(request.code.load());
  }
  request.step.store(kDone);
}

// A real-time signal nobody handles yet (the runtime takes some for its collector), from the
// top down; -1 when none is free.
int installHandler() {
  for (int candidate = SIGRTMAX; candidate >= SIGRTMIN; --candidate) {
    struct sigaction current {};
    if (sigaction(candidate, nullptr, &current) != 0) continue;
    if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) continue;
    struct sigaction wanted {};
    wanted.sa_sigaction = &onSignal;
    wanted.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&wanted.sa_mask);
    if (sigaction(candidate, &wanted, nullptr) == 0) return candidate;
  }
  return -1;
}

// Where the compiled code's prolog has set the frame up: past the leading pushes, `mov rbp,
// rsp` and `sub rsp, n`. The runtime unwinds a frame above another one by the instruction
// before its return address, so an entry right after the last of them (or inside them) would
// be unwound with a frame not yet set up.
std::uintptr_t prologEnd(std::uintptr_t start, std::uintptr_t end) {
  auto byte = [&](std::uintptr_t at) { return at < end ? *reinterpret_cast<const std::uint8_t*>(at) : 0; };
  std::uintptr_t at = start;
  for (;;) {
    if (byte(at) >= 0x50 && byte(at) <= 0x57) {
      at += 1;  // push r
    } else if (byte(at) == 0x41 && byte(at + 1) >= 0x50 && byte(at + 1) <= 0x57) {
      at += 2;  // push r8..r15
    } else if (byte(at) == 0x48 &&
               ((byte(at + 1) == 0x8b && byte(at + 2) == 0xec) || (byte(at + 1) == 0x89 && byte(at + 2) == 0xe5))) {
      at += 3;  // mov rbp, rsp
    } else if (byte(at) == 0x48 && byte(at + 1) == 0x83 && byte(at + 2) == 0xec) {
      at += 4;  // sub rsp, imm8
    } else if (byte(at) == 0x48 && byte(at + 1) == 0x81 && byte(at + 2) == 0xec) {
      at += 7;  // sub rsp, imm32
    } else {
      return at;
    }
  }
}

// Whether entering the method at this instruction is as sound as a call from it.
bool enterable(MonoDomain* domain, std::uintptr_t ip, std::uintptr_t sp,
               const std::function<bool(MonoMethod*)>& accept) {
  if (sp % 16 != 0) return false;  // a call leaves the stack 16-byte aligned
  MonoJitInfo* info = mono_jit_info_table_find(domain, reinterpret_cast<char*>(ip));
  if (!info) return false;  // native code, or one of the runtime's stubs
  const auto start = reinterpret_cast<std::uintptr_t>(mono_jit_info_get_code_start(info));
  const std::uintptr_t end = start + static_cast<std::uintptr_t>(mono_jit_info_get_code_size(info));
  if (ip <= prologEnd(start, end) || ip >= end) return false;
  // An epilog has undone the frame the unwinder would read: stay out of the last bytes
  // before a return.
  for (std::uintptr_t at = ip; at < end && at < ip + 8; ++at) {
    const std::uint8_t byte = *reinterpret_cast<const std::uint8_t*>(at);
    if (byte == 0xC3 || byte == 0xC2) return false;
  }
  return accept(mono_jit_info_get_method(info));
}

template <class Predicate>
bool waitUntil(Predicate done, std::chrono::steady_clock::duration limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

#endif

}  // namespace

ManagedRedirect::Outcome ManagedRedirect::enter(pthread_t thread, MonoDomain* domain, void* code,
                                                const std::function<bool(MonoMethod*)>& accept,
                                                std::chrono::milliseconds wait) {
#ifdef GAMEMODULE_MANAGED_REDIRECT
  std::lock_guard lock(askers);
  if (signalNumber == 0) signalNumber = installHandler();
  if (signalNumber < 0 || !code) return Outcome::Unsupported;
  request.code.store(reinterpret_cast<std::uintptr_t>(code));
  request.step.store(kAsked);
  if (pthread_kill(thread, signalNumber) != 0) {
    request.step.store(kIdle);
    return Outcome::NoAnswer;
  }
  if (!waitUntil([] { return request.step.load() == kReported; }, wait)) {
    int expected = kAsked;
    if (request.step.compare_exchange_strong(expected, kIdle)) return Outcome::NoAnswer;
    // The handler took it just now: it reports at once, or has given up waiting already.
    int step;
    while ((step = request.step.load()) != kReported) {
      if (step == kGaveUp) {
        request.step.store(kIdle);
        return Outcome::NoAnswer;
      }
      std::this_thread::yield();
    }
  }
  const bool enters = enterable(domain, request.ip.load(), request.sp.load(), accept);
  int reported = kReported;
  if (!request.step.compare_exchange_strong(reported, enters ? kEnter : kLeave)) {
    request.step.store(kIdle);  // the handler gave up waiting: the thread went on as it was
    return Outcome::NoAnswer;
  }
  while (request.step.load() != kDone) std::this_thread::yield();
  request.step.store(kIdle);
  return enters ? Outcome::Entered : Outcome::NotInScriptCode;
#else
  (void)thread, (void)domain, (void)code, (void)accept, (void)wait;
  return Outcome::Unsupported;
#endif
}

}  // namespace scripting
