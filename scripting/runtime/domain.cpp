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

namespace scripting {
namespace {

thread_local Domain* callDomain = nullptr;
std::atomic<uint64_t> nextSerial{1};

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

void attachThisThread() {
  if (mono_domain_get()) return;
  attachment.thread = mono_thread_attach(MonoRuntime::get().rootDomain());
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
  mono_assembly_name_free(facadeName);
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
  std::lock_guard lock(domainsMutex());
  auto& list = domains();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

MonoAssembly* Domain::loadAssembly(const std::vector<char>& bytes, std::string_view name) {
  return loadAssembly(bytes.data(), bytes.size(), name);
}

MonoAssembly* Domain::loadAssembly(const char* data, std::size_t size, std::string_view name) {
  DomainScope scope(*this);
  MonoAssembly* assembly = loadAssemblyFromBytes(data, size, name);
  assemblies_.push_back(assembly);
  return assembly;
}

MonoClass* Domain::findClass(std::string_view fullName) const {
  for (auto it = assemblies_.rbegin(); it != assemblies_.rend(); ++it)
    if (MonoClass* klass = classInImage(mono_assembly_get_image(*it), fullName)) return klass;
  return nullptr;
}

MonoClass* Domain::facadeClass(const char* nameSpace, const char* name) const {
  MonoClass* klass = facadeImage_ ? mono_class_from_name(facadeImage_, nameSpace, name) : nullptr;
  if (!klass)
    throw engine::Exception(std::string("the facade has no class ") + nameSpace + "." + name);
  return klass;
}

void Domain::unload() {
  if (unloaded()) return;
  unloadPending_ = true;
  if (activeCalls_.load() > 0) return;
  unloadNow();
}

void Domain::unloadNow() {
  std::lock_guard lock(unloadMutex_);
  if (!raw_ || activeCalls_.load() > 0) return;
  MonoDomain* raw = raw_;
  // Handles first: Mono must not unload a domain that native code still holds objects of.
  handles_->close();
  attachThisThread();
  MonoDomain* root = MonoRuntime::get().rootDomain();
  MonoDomain* before = mono_domain_get();
  if (before != root) mono_domain_set(root, /*force=*/0);
  MonoObject* failure = nullptr;
  mono_domain_try_unload(raw, &failure);
  bool unloadedClean = failure == nullptr;
  std::string failureText = unloadedClean ? "" : describeManagedObject(failure);
  if (before != root && before != raw) mono_domain_set(before, /*force=*/0);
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
  MonoDomain* raw = mono_domain_get();
  if (callDomain && callDomain->raw_ == raw) return callDomain;
  return findRecord(raw);
}

std::shared_ptr<HandleRegistry> Domain::registryFor(MonoDomain* raw) {
  if (callDomain && callDomain->raw_ == raw) return callDomain->handles_;
  std::lock_guard lock(domainsMutex());
  for (Domain* d : domains())
    if (d->raw_ == raw) return d->handles_;
  return processRegistry();
}

DomainScope::DomainScope(Domain& domain) : domain_(domain) {
  domain_.activeCalls_.fetch_add(1);
  MonoDomain* target = domain_.raw_;
  if (!target) {
    domain_.activeCalls_.fetch_sub(1);
    throw engine::NullReferenceException("the script domain '" + domain_.name_ + "' is unloaded");
  }
  attachThisThread();
  previousMono_ = mono_domain_get();
  previous_ = callDomain;
  if (previousMono_ != target) mono_domain_set(target, /*force=*/0);
  callDomain = &domain_;
}

DomainScope::~DomainScope() {
  callDomain = previous_;
  if (previousMono_ != domain_.raw_) mono_domain_set(previousMono_, /*force=*/0);
  if (domain_.activeCalls_.fetch_sub(1) == 1 && domain_.unloadPending_) domain_.unloadNow();
}

}  // namespace scripting
