#include "scripting/runtime/mono_runtime.h"

#include "scripting/runtime/script_time_limit.h"

#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "scripting/binding/icall_registration.h"
#include "scripting/runtime/assembly_bytes.h"
#include "scripting/runtime/facade_location.h"

namespace scripting {
namespace {

std::atomic<bool> startedFlag{false};
// Written before startedFlag is released and read only after it is acquired, so it needs no lock
// of its own.
std::thread::id mainThread;

// Empty until a host names one: then the installed one is looked for at start.
std::string& facadePath() {
  static std::string path;
  return path;
}

std::vector<char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw engine::Exception("cannot read the facade assembly " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Serves the facade, from bytes, to whichever domain asks for it by name. Runs inside Mono:
// nothing may be thrown through it.
MonoAssembly* preloadFacade(MonoAssemblyName* name, char** /*paths*/, void* runtime) {
  if (std::strcmp(mono_assembly_name_get_name(name), MonoRuntime::kFacadeAssemblyName) != 0) return nullptr;
  const auto& bytes = static_cast<MonoRuntime*>(runtime)->facadeBytes();
  try {
    return loadAssemblyFromBytes(bytes.data(), bytes.size(), "Facade.dll");
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
    return nullptr;
  }
}

}  // namespace

MonoRuntime& MonoRuntime::get() {
  // Never destroyed: Mono outlives every static of the process.
  static MonoRuntime* runtime = new MonoRuntime();
  return *runtime;
}

bool MonoRuntime::started() { return startedFlag.load(); }

namespace {

std::mutex cleanupMutex;
std::vector<void (*)()> cleanups;
std::atomic<bool> cleanupRequested{false};

}  // namespace

void MonoRuntime::requestMainThreadCleanup(void (*cleanup)()) {
  std::lock_guard lock(cleanupMutex);
  // Requests for a function still waiting are merged: asked for twice before the next run, it runs
  // once.
  if (std::find(cleanups.begin(), cleanups.end(), cleanup) == cleanups.end()) cleanups.push_back(cleanup);
  cleanupRequested.store(true, std::memory_order_release);
}

void MonoRuntime::runMainThreadCleanups() {
  // Keeps the usual case, with nothing queued, free of the lock.
  if (!cleanupRequested.load(std::memory_order_acquire)) return;
  std::vector<void (*)()> due;
  {
    std::lock_guard lock(cleanupMutex);
    due.swap(cleanups);
    // Cleared under the same lock as the swap, so a request arriving later sets the flag again and
    // is not lost.
    cleanupRequested.store(false, std::memory_order_relaxed);
  }
  // Run without the lock, so a cleanup may request another; that one waits for the next call.
  for (auto* cleanup : due) cleanup();
}

bool MonoRuntime::onMainThread() {
  return startedFlag.load(std::memory_order_acquire) && std::this_thread::get_id() == mainThread;
}

void MonoRuntime::setFacadePath(std::string path) {
  if (started()) {
    if (path == facadePath()) return;
    throw engine::InvalidOperationException("the script runtime already runs with the facade " + facadePath());
  }
  facadePath() = std::move(path);
}

MonoRuntime::MonoRuntime() {
  if (facadePath().empty()) facadePath() = locateFacade();
  facade_ = readFile(facadePath());
  // Before anything of Mono runs; a setting made by the environment wins.
  setenv("MONO_THREADS_SUSPEND", "preemptive", /*overwrite=*/0);
  setenv("MONO_DEBUG", "no-gdb-backtrace", /*overwrite=*/0);
  mono_config_parse(nullptr);
  // Only before the runtime starts: it lets an assembly loaded with its symbol file report
  // source files and lines in stack traces. Assemblies loaded without one are unaffected.
  mono_debug_init(MONO_DEBUG_FORMAT_MONO);
  ScriptTimeLimit::beforeRuntimeStarts();
  root_ = mono_jit_init_version("gamemodule", "v4.0.30319");
  mainThread = std::this_thread::get_id();
  if (!root_) throw engine::Exception("the script runtime did not start");
  mainThread_ = mono_thread_current();
  mainPthread_ = pthread_self();
  mono_install_assembly_preload_hook(&preloadFacade, this);
  registerInternalCalls();
  startedFlag.store(true, std::memory_order_release);
}

}  // namespace scripting
