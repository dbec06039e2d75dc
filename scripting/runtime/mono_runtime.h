#pragma once
// The process's one Mono runtime. It starts on first use and is never cleaned up: Mono cannot
// start again after its cleanup, so it stays until the process exits.
//
// Starting it sets MONO_THREADS_SUSPEND=preemptive first (under the hybrid default, domain
// unload aborts, delegate calls that reach internal calls abort, and a collection waits for
// attached threads busy in native code) and MONO_DEBUG=no-gdb-backtrace (a fatal error would
// start gdb otherwise). It installs the hook that serves the facade assembly from bytes to
// every domain and registers every internal call of the binding tables, once: internal calls
// are process-wide and reach every domain.
//
// Mono catches SIGSEGV and stops threads with real-time signals for its collector: crash
// handlers and debuggers in the same process must pass those through.

#include <pthread.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/threads.h>

#include <string>
#include <thread>
#include <vector>

namespace scripting {

class MonoRuntime {
 public:
  // The facade's assembly name, as script assemblies reference it.
  static constexpr const char* kFacadeAssemblyName = "Facade";

  // Starts the runtime on the first call. The thread of that call becomes Mono's main thread.
  // Throws engine::Exception when the facade assembly cannot be read.
  static MonoRuntime& get();
  static bool started();
  // The thread that started the runtime.
  static bool onMainThread();
  // Where the facade assembly is read from (the default is the installed one: see
  // facade_location.h). Once the runtime runs, only the path it was started with is taken;
  // another throws engine::InvalidOperationException.
  static void setFacadePath(std::string path);

  // Work that must run on the main thread, asked for from another one: it runs as the main
  // thread next enters a script domain. Each function runs once per request.
  static void requestMainThreadCleanup(void (*cleanup)());
  // Runs the requested work; on the main thread only.
  static void runMainThreadCleanups();

  MonoDomain* rootDomain() const { return root_; }
  // Mono's thread object of the main thread.
  MonoThread* mainMonoThread() const { return mainThread_; }
  // The main thread as the system knows it.
  pthread_t mainPthread() const { return mainPthread_; }
  const std::vector<char>& facadeBytes() const { return facade_; }

 private:
  MonoRuntime();
  MonoDomain* root_ = nullptr;
  MonoThread* mainThread_ = nullptr;
  pthread_t mainPthread_{};
  std::vector<char> facade_;
};

}  // namespace scripting
