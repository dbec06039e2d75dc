#pragma once
// The script host as the game shell drives it: the interpreter domain of one game, the
// game-script assembly loaded into it from the bundle "code.ab", and calls of the entry
// class's static methods. The interpreter lives in a layer above the module, which supplies
// the implementation through SetProvider (AppDomainManager on Mono); without a provider there
// is no script host and a game never becomes ready.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "module/shell/i_manager.h"

namespace Manager {

class ScriptHost : public IManager {
 public:
  // An interpreted method, kept by identity; the shell never calls through it.
  using MethodHandle = const void*;

  // Init() disposes of an earlier domain and makes a new one; Clear() drops the loaded code.

  // The code is loaded and every registration is done.
  virtual bool isInit() const = 0;
  // A code load has been started.
  virtual bool isStartInit() const = 0;
  // Why the last code load failed, once it has; none while it runs, after it succeeded and
  // before any load.
  virtual std::optional<std::string> loadError() const = 0;
  // Starts loading the asset "HotFixProject" of "code.ab" as the game-script assembly.
  virtual void InitCode() = 0;
  // The static method without parameters of a loaded class, its base classes included; null
  // when none has it. A class that is not loaded throws engine::KeyNotFoundException.
  virtual MethodHandle GetHotfixFunc(const std::string& className, const std::string& methodName) = 0;
  // Calls a static method without parameters by names; a missing class or method runs
  // nothing, and the answer is false then. What the script throws comes out as
  // engine::ScriptException; without a domain the call fails with
  // engine::NullReferenceException.
  virtual bool Invoke(const std::string& className, const std::string& methodName) = 0;
  // Clear, disposes of the domain and clears the module's references into it; the next
  // Instance() is a new host.
  virtual void CleanUp() = 0;

  // What the interpreter's layer supplies: the host, and the runtime's process-wide services.
  struct Provider {
    // The live host, made on first use.
    std::function<ScriptHost*()> instance;
    // The live host, or null; never makes one.
    std::function<ScriptHost*()> existing;
    // A full collection of the script heap.
    std::function<void()> collectGarbage;
    // The script heap's size and its used part, in bytes.
    std::function<std::int64_t()> heapSize;
    std::function<std::int64_t()> usedHeapSize;
  };
  static void SetProvider(Provider provider);
  static bool HasProvider();
  // The live host (made on first use), or null without a provider.
  static ScriptHost* Instance();
  // The live host if there is one.
  static ScriptHost* Existing();
  // The runtime's services; without a provider: nothing, 0.
  static void CollectGarbage();
  static std::int64_t HeapSize();
  static std::int64_t UsedHeapSize();
};

}  // namespace Manager
