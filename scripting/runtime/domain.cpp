#include "scripting/runtime/domain.h"

#include <mono/metadata/threads.h>

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "scripting/binding/object_links.h"
#include "scripting/runtime/assembly_bytes.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_exception.h"
#include "scripting/runtime/mono_runtime.h"
#include "scripting/runtime/script_time_limit.h"

namespace scripting {
namespace {

// The domain of this thread's innermost DomainScope, and how many scopes are open.
thread_local Domain* callDomain = nullptr;
thread_local int scopeDepth = 0;
// Mono's current domain for this thread as set here (asking Mono costs a call each time);
// null until first asked.
thread_local MonoDomain* knownCurrent = nullptr;
std::atomic<uint64_t> nextSerial{1};

// Switching domains costs about 40 ns each way, so the main thread stays in the domain of its
// last call ("parked") instead of going back to the root domain, and leaves it for an unload.
// Other threads always go back: an attached thread left inside a domain blocks its unload.
std::atomic<Domain*> mainParkedIn{nullptr};

void switchTo(MonoDomain* target) {
  if (currentMonoDomain() == target) return;
  mono_domain_set(target, /*force=*/0);
  knownCurrent = target;
}

struct ThreadAttachment {
  MonoThread* thread = nullptr;
  ~ThreadAttachment() {
    if (thread) mono_thread_detach(thread);
  }
};
thread_local ThreadAttachment attachment;

// Every domain made here, to map a MonoDomain back to its record.
std::mutex& domainsMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<Domain*>& domains() {
  static std::vector<Domain*> list;
  return list;
}

const std::shared_ptr<HandleRegistry>& processRegistry() {
  static const auto registry = std::make_shared<HandleRegistry>();
  return registry;
}

Domain* findRecord(MonoDomain* raw) {
  if (!raw) return nullptr;
  std::lock_guard lock(domainsMutex());
  for (Domain* d : domains())
    if (d->raw() == raw) return d;
  return nullptr;
}

// "A.B.Outer+Inner" or "A.B.Outer/Inner": namespace "A.B", then the nested names.
MonoClass* classInImage(MonoImage* image, std::string_view fullName) {
  std::string outer(fullName.substr(0, fullName.find_first_of("+/")));
  std::string nested = outer.size() < fullName.size() ? std::string(fullName.substr(outer.size() + 1)) : "";
  std::string nameSpace;
  std::string name = outer;
  if (auto dot = outer.rfind('.'); dot != std::string::npos) {
    nameSpace = outer.substr(0, dot);
    name = outer.substr(dot + 1);
  }
  MonoClass* klass = mono_class_from_name(image, nameSpace.c_str(), name.c_str());
  while (klass && !nested.empty()) {
    auto cut = nested.find_first_of("+/");
    std::string part = nested.substr(0, cut);
    nested = cut == std::string::npos ? "" : nested.substr(cut + 1);
    MonoClass* found = nullptr;
    void* iter = nullptr;
    while (MonoClass* inner = mono_class_get_nested_types(klass, &iter))
      if (part == mono_class_get_name(inner)) {
        found = inner;
        break;
      }
    klass = found;
  }
  return klass;
}

}  // namespace

MonoDomain* currentMonoDomain() {
  if (!knownCurrent) knownCurrent = mono_domain_get();
  return knownCurrent;
}

void attachThisThread() {
  if (currentMonoDomain()) return;
  MonoDomain* root = MonoRuntime::get().rootDomain();
  attachment.thread = mono_thread_attach(root);
  knownCurrent = root;
}

Domain::Domain(std::string name)
    : name_(std::move(name)), serial_(nextSerial.fetch_add(1)), handles_(std::make_shared<HandleRegistry>()) {}

std::shared_ptr<Domain> Domain::create(const std::string& friendlyName) {
  MonoRuntime::get();
  attachThisThread();
  std::shared_ptr<Domain> domain(new Domain(friendlyName));
  domain->raw_ = mono_domain_create_appdomain(const_cast<char*>(friendlyName.c_str()), nullptr);
  if (!domain->raw_) throw engine::Exception("could not create the script domain '" + friendlyName + "'");
  {
    std::lock_guard lock(domainsMutex());
    domains().push_back(domain.get());
  }
  DomainScope scope(*domain);
  // Through the preload hook, as a script assembly's reference to the facade would.
  MonoAssemblyName* facadeName = mono_assembly_name_new(MonoRuntime::kFacadeAssemblyName);
  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoAssembly* facade = mono_assembly_load(facadeName, nullptr, &status);
  // Frees the name's texts only: the struct itself is the caller's to free.
  mono_assembly_name_free(facadeName);
  mono_free(facadeName);
  if (!facade) throw engine::Exception("the facade assembly did not load into '" + friendlyName + "'");
  domain->facadeImage_ = mono_assembly_get_image(facade);
  domain->assemblies_.push_back(facade);
  domain->links_ = std::make_unique<ObjectLinks>(*domain);
  // Culture and other per-domain settings of the facade.
  MonoClass* setup = domain->facadeClass("Engine", "ScriptDomainSetup");
  invoke(findMethod(setup, "Initialize", 0), nullptr, nullptr);
  return domain;
}

Domain::~Domain() {
  unload();
  if (!unloaded()) {
    // Only when the last owner let go on another thread while the main thread was parked in
    // this domain without anyone unloading it first: a leak, never a dangling pointer.
    Domain* self = this;
    mainParkedIn.compare_exchange_strong(self, nullptr);
    engine::Debug::LogError("the script domain '" + name_ + "' was dropped without an unload");
  }
  std::lock_guard lock(domainsMutex());
  auto& list = domains();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

MonoAssembly* Domain::loadAssembly(const std::vector<char>& bytes, std::string_view name,
                                   std::span<const char> symbols) {
  return loadAssembly(bytes.data(), bytes.size(), name, symbols);
}

MonoAssembly* Domain::loadAssembly(const char* data, std::size_t size, std::string_view name,
                                   std::span<const char> symbols) {
  DomainScope scope(*this);
  MonoAssembly* assembly = loadAssemblyFromBytes(data, size, name, symbols);
  assemblies_.push_back(assembly);
  return assembly;
}

bool Domain::hasAdaptor(std::string_view nativeTypeName) const {
  return std::find(adaptors_.begin(), adaptors_.end(), nativeTypeName) != adaptors_.end();
}

bool Domain::isScriptImage(MonoImage* image) const {
  if (!image || image == facadeImage_) return false;
  for (MonoAssembly* assembly : assemblies_)
    if (mono_assembly_get_image(assembly) == image) return true;
  return false;
}

MonoClass* Domain::findClass(std::string_view fullName) const {
  for (auto it = assemblies_.rbegin(); it != assemblies_.rend(); ++it)
    if (MonoClass* klass = classInImage(mono_assembly_get_image(*it), fullName)) return klass;
  return nullptr;
}

MonoClass* Domain::facadeClass(const char* nameSpace, const char* name) const {
  MonoClass* klass = facadeImage_ ? mono_class_from_name(facadeImage_, nameSpace, name) : nullptr;
  if (!klass) throw engine::Exception(std::string("the facade has no class ") + nameSpace + "." + name);
  return klass;
}

void Domain::unload() {
  if (unloaded()) return;
  unloadPending_ = true;
  unpark();
  if (activeCalls_.load() > 0) return;
  unloadNow();
}

void Domain::unpark() {
  if (MonoRuntime::onMainThread() && scopeDepth == 0 && mainParkedIn.load() == this) {
    switchTo(MonoRuntime::get().rootDomain());
    mainParkedIn.store(nullptr);
  }
}

void Domain::unloadNow() {
  std::lock_guard lock(unloadMutex_);
  if (!raw_ || activeCalls_.load() > 0) return;
  unpark();
  // Another thread cannot move the main thread out: the main thread unloads it as it next
  // enters a domain.
  if (mainParkedIn.load() == this) return;
  // A call that started after the count above was read backs out when it sees closing_, or
  // this sees its count: both are sequentially consistent.
  closing_.store(true);
  if (activeCalls_.load() > 0) {
    closing_.store(false);
    return;
  }
  MonoDomain* raw = raw_;
  // Handles first: Mono must not unload a domain that native code still holds objects of.
  handles_->close();
  attachThisThread();
  MonoDomain* root = MonoRuntime::get().rootDomain();
  MonoDomain* before = currentMonoDomain();
  switchTo(root);
  MonoObject* failure = nullptr;
  mono_domain_try_unload(raw, &failure);
  bool unloadedClean = failure == nullptr;
  std::string failureText = unloadedClean ? "" : describeManagedObject(failure);
  if (before != raw) switchTo(before);
  {
    std::lock_guard domainsLock(domainsMutex());
    raw_ = nullptr;
  }
  facadeImage_ = nullptr;
  assemblies_.clear();
  unloadPending_ = false;
  if (unloadedClean) {
    links_->clear();
  } else {
    // What the domain still refers to stays allocated: a leak, never a dangling pointer.
    (void)links_.release();
    engine::Debug::LogError("the script domain '" + name_ + "' did not unload: " + failureText);
  }
}

Domain* Domain::current() {
  if (scopeDepth > 0) return callDomain;
  // No call of ours is running here: the main thread has no current domain then (it may be
  // parked in one); a thread that scripts started themselves has the one Mono says.
  if (MonoRuntime::onMainThread()) return nullptr;
  return findRecord(currentMonoDomain());
}

std::shared_ptr<HandleRegistry> Domain::registryFor(MonoDomain* raw) {
  if (callDomain && callDomain->raw_ == raw) return callDomain->handles_;
  std::lock_guard lock(domainsMutex());
  for (Domain* d : domains())
    if (d->raw_ == raw) return d->handles_;
  return processRegistry();
}

DomainScope::DomainScope(Domain& domain) : domain_(domain) {
  const bool outermostOnMain = scopeDepth == 0 && MonoRuntime::onMainThread();
  if (outermostOnMain) {
    MonoRuntime::runMainThreadCleanups();
    if (Domain* parked = mainParkedIn.load(std::memory_order_acquire); parked && parked != &domain_) {
      // An unload another thread asked for while this thread was parked in that domain.
      if (parked->unloadPending_ && parked->activeCalls_.load() == 0) parked->unloadNow();
      mainParkedIn.store(nullptr, std::memory_order_release);
    }
  }
  domain_.activeCalls_.fetch_add(1);
  MonoDomain* target = domain_.raw_;
  if (!target || domain_.closing_.load()) {
    domain_.activeCalls_.fetch_sub(1);
    throw engine::NullReferenceException("the script domain '" + domain_.name_ + "' is unloaded");
  }
  attachThisThread();
  previousMono_ = currentMonoDomain();
  previous_ = callDomain;
  ++scopeDepth;
  switchTo(target);
  callDomain = &domain_;
  if (outermostOnMain) {
    timed_ = true;
    ScriptTimeLimit::callBegins(target, domain_.facadeImage_);
  }
}

DomainScope::~DomainScope() {
  // Still in the domain: a stopped call's abort is reset before anything else runs.
  if (timed_) ScriptTimeLimit::callEnds();
  callDomain = previous_;
  --scopeDepth;
  if (scopeDepth > 0) {
    switchTo(previousMono_);
  } else if (MonoRuntime::onMainThread() && !domain_.unloadPending_) {
    if (mainParkedIn.load(std::memory_order_relaxed) != &domain_)
      mainParkedIn.store(&domain_, std::memory_order_release);
  } else {
    switchTo(MonoRuntime::get().rootDomain());
    Domain* self = &domain_;
    if (MonoRuntime::onMainThread()) mainParkedIn.compare_exchange_strong(self, nullptr);
  }
  if (domain_.activeCalls_.fetch_sub(1) == 1 && domain_.unloadPending_) domain_.unloadNow();
}

}  // namespace scripting
