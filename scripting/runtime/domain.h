#pragma once
// Domain: one game's child AppDomain. Each game gets a fresh one; its assemblies load from
// bytes, its statics start fresh, and unloading it drops all of its code.
//
// Unload rules that Mono imposes, kept here:
// - unload only from the root domain, never while script code of the domain is on a stack:
//   an unload asked for during a call into the domain waits until the last such call returns;
// - only after every GC handle into the domain is freed: the domain frees those still held;
// - never with a thread parked inside the domain: threads enter it only for the length of a
//   call (DomainScope) and go back to where they were.

#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/runtime/gc_handle.h"

namespace scripting {

class ObjectLinks;

class Domain : public std::enable_shared_from_this<Domain> {
 public:
  // Starts the runtime if needed, creates the domain and loads the facade into it.
  static std::shared_ptr<Domain> create(const std::string& friendlyName);
  ~Domain();
  Domain(const Domain&) = delete;
  Domain& operator=(const Domain&) = delete;

  const std::string& name() const { return name_; }
  // Unique for the life of the process, unlike the MonoDomain address, which a later domain
  // may reuse: caches of per-domain lookups key on it.
  uint64_t serial() const { return serial_; }
  // Null once unloaded.
  MonoDomain* raw() const { return raw_; }
  bool unloaded() const { return raw_ == nullptr; }
  // Asked to unload while a call was running; it unloads when the call returns.
  bool unloadPending() const { return unloadPending_; }

  // Loads an assembly from bytes (copied) into this domain. `name` is the file name it is
  // known by ("HotFixProject.dll"); `symbols` an optional symbol file (loadAssemblyFromBytes).
  MonoAssembly* loadAssembly(const std::vector<char>& bytes, std::string_view name,
                             std::span<const char> symbols = {});
  MonoAssembly* loadAssembly(const char* data, std::size_t size, std::string_view name,
                             std::span<const char> symbols = {});
  MonoImage* facadeImage() const { return facadeImage_; }
  // An image of an assembly loaded with loadAssembly (script code, not the facade's).
  bool isScriptImage(MonoImage* image) const;
  // A class of the loaded assemblies by full name ("HotFixProject.Game", "A.Outer+Inner"),
  // the latest load first, then the facade; null when none has it.
  MonoClass* findClass(std::string_view fullName) const;
  // A facade class by namespace and name; throws engine::Exception when missing.
  MonoClass* facadeClass(const char* nameSpace, const char* name) const;

  // Frees every handle into the domain and unloads it from the root domain; when a call into
  // the domain is running, that happens as the outermost such call returns. Safe to call again.
  void unload();

  // The adaptors registered for this domain, by the name of the native type each adapts
  // ("Google.Protobuf.IMessage"), in registration order: native code may hold a script object
  // as that type only when its adaptor is registered.
  void registerAdaptor(std::string nativeTypeName) { adaptors_.push_back(std::move(nativeTypeName)); }
  bool hasAdaptor(std::string_view nativeTypeName) const;
  const std::vector<std::string>& adaptors() const { return adaptors_; }

  std::size_t liveHandleCount() const { return handles_->count(); }
  ObjectLinks& links() { return *links_; }

  // The domain of the call running on this thread, else the domain record of Mono's current
  // domain; null in the root domain or on a thread outside Mono.
  static Domain* current();
  // The handle registry of a Mono domain: the domain's own, or the process-wide one for the
  // root domain and domains not made here.
  static std::shared_ptr<HandleRegistry> registryFor(MonoDomain* domain);

 private:
  friend class DomainScope;
  explicit Domain(std::string name);
  void unloadNow();
  // Moves the main thread out of this domain when it is parked there.
  void unpark();

  std::string name_;
  uint64_t serial_;
  MonoDomain* raw_ = nullptr;
  MonoImage* facadeImage_ = nullptr;
  std::vector<MonoAssembly*> assemblies_;
  std::vector<std::string> adaptors_;
  std::shared_ptr<HandleRegistry> handles_;
  std::unique_ptr<ObjectLinks> links_;
  std::atomic<int> activeCalls_{0};
  std::atomic<bool> unloadPending_{false};
  // Set while an unload runs: calls that start then are refused.
  std::atomic<bool> closing_{false};
  std::mutex unloadMutex_;
};

// Enters a domain for the length of a call into its scripts: attaches the thread to the
// root domain first if Mono does not know it, switches in, counts the call, and on leaving
// switches back and runs an unload that waited for the call. Throws
// engine::NullReferenceException when the domain is unloaded.
//
// The main thread's outermost call runs under the script time limit (script_time_limit.h).
//
// The main thread (the one that started the runtime) stays in the domain after its outermost
// call, since switching costs about 40 ns each way; it leaves for an unload. Unload a domain
// on the main thread: asked on another thread while the main thread is parked in it, the
// unload happens when the main thread next enters a domain.
class DomainScope {
 public:
  explicit DomainScope(Domain& domain);
  ~DomainScope();
  DomainScope(const DomainScope&) = delete;
  DomainScope& operator=(const DomainScope&) = delete;

 private:
  Domain& domain_;
  MonoDomain* previousMono_;
  Domain* previous_;
  // The main thread's outermost call, which the script time limit watches.
  bool timed_ = false;
};

// Makes sure this thread is known to Mono: a thread Mono has not seen attaches to the root
// domain and detaches when it ends. Calls into a game domain then go through DomainScope.
void attachThisThread();
// Mono's current domain for this thread, without asking Mono each time; null on a thread
// Mono does not know.
MonoDomain* currentMonoDomain();

}  // namespace scripting
