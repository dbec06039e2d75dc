// Manager.AppDomainManager on the script side: the singleton and every public member.
#include <mono/metadata/reflection.h>

#include "scripting/binding/binding_unit.h"
#include "scripting/manager/app_domain_manager.h"

// Puts the native script host on the script side as a class whose objects hold it by shared
// pointer, so scripts and native code can share one host. Small adapters reshape what needs
// converting: flags become getter and setter pairs, a script array becomes a MonoArray, and a
// found MonoMethod becomes a reflection object. The table then ties these adapters and the host's
// own methods to script names. Instance hands out the running host, while Attach gives a script
// object a newly made one. Calls into scripts need a domain, so Init comes before InitCode, and
// both before Invoke or GetHotfixFunc can find anything.
SCRIPTING_NATIVE_VALUE(std::shared_ptr<Manager::AppDomainManager>, "Manager", "AppDomainManager")

namespace {

using Manager::AppDomainManager;
using scripting::MemberOptions;

// Returns the shared pointer by value, so the caller receives an owning handle and not a bare
// reference to the host.
std::shared_ptr<AppDomainManager> instance() { return AppDomainManager::Instance(); }
// The host made here is a separate object from one that Instance has already handed out, so
// changes to its flags do not show on that one.
void attachNew(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<AppDomainManager>()); }
// The null test has to come first, because unloaded() is called through the pointer. A domain that
// is still held but already unloaded counts as no domain, so the result is false in both cases.
bool hasDomain(AppDomainManager& manager) { return manager.Appdomain() && !manager.Appdomain()->unloaded(); }
// Reads the flag alone and does not look at the domain, so isInit can be true while HasDomain is
// false.
bool isInit(AppDomainManager& manager) { return manager.isInit; }
void setIsInit(AppDomainManager& manager, bool value) { manager.isInit = value; }
bool isStartInit(AppDomainManager& manager) { return manager.isStartInit; }
void setIsStartInit(AppDomainManager& manager, bool value) { manager.isStartInit = value; }
// The cast only changes the pointer's type, which works because a Mono array begins with the
// object header. A null p.object stays null and so reaches the host as "no parameters".
MonoObject* invoke(AppDomainManager& manager, const std::string& type, const std::string& method, MonoObject* target,
                   scripting::ScriptObjectArray p) {
  return manager.Invoke(type, method, target, reinterpret_cast<MonoArray*>(p.object));
}
scripting::ScriptMethodInfo hotfixFunc(AppDomainManager& manager, const std::string& className,
                                       const std::string& methodName) {
  MonoMethod* found = manager.GetHotfixFunc(className, methodName);
  // Stops before the reflection call, which needs a real method. The empty value stands for "no
  // such method" on the script side.
  if (!found) return {};
  // The null third argument makes Mono take the method's declaring class as the reflected class. A
  // method asked for on a derived class but found in its base is therefore reported as belonging
  // to the base. The reflection object is made in the current domain.
  return {reinterpret_cast<MonoObject*>(mono_method_get_object(scripting::currentMonoDomain(), found, nullptr))};
}

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  table.bindClass<AppDomainManager>("Manager", "AppDomainManager")
      .doc("The script host: it makes the domain the game runs in, loads the game's script assembly (the asset "
           "\"HotFixProject\" of the bundle \"code.ab\"), finds and calls the scripts' methods, and disposes of the "
           "domain when the game ends. A script that also uses System should name it with an alias (System has an "
           "AppDomainManager of its own).")
      .constant("CODE_DLL_FILE_NAME", AppDomainManager::CODE_DLL_FILE_NAME, "\"HotFixProject.dll\".")
      .constant("CODE_PDB_FILE_NAME", AppDomainManager::CODE_PDB_FILE_NAME, "\"HotFixProject.pdb\".")
      .constant("CODE_AB_NAME", AppDomainManager::CODE_AB_NAME,
                "The bundle that holds the game's script assembly: \"code.ab\".")
      .constant("CODE_ASSET_NAME", AppDomainManager::CODE_ASSET_NAME,
                "The asset of the script assembly in that bundle: \"HotFixProject\".")
      .staticProperty<&instance>("Instance", doc("The one script host, made on first use; the same object each time "
                                                 "while the game runs."))
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<&hasDomain>("HasDomain", scripting::internalMember())
      .property<&isInit, &setIsInit>(
          "isInit", doc("True once the script assembly is loaded and everything scripts need is registered."))
      .property<&isStartInit, &setIsStartInit>("isStartInit",
                                               doc("True once a load of the script assembly has been started."))
      .method<&AppDomainManager::Init>(
          "Init", doc("Replaces the domain: disposes of the one there is, then makes a new one; the flags stay."))
      .method<&AppDomainManager::InitCode>("InitCode",
                                           doc("Starts loading the script assembly through the resource manager."))
      .method<&invoke>(
          "Invoke",
          MemberOptions{"type", "method", "instance", "p"}.doc(
              "Calls the method of the script class (full name) that takes as many parameters as p holds (p may be "
              "null for none; instance null for a static method) and returns its result, value types boxed. A "
              "missing class or method returns null and runs nothing; the script's exception reaches the caller. "
              "Without a domain it throws NullReferenceException."))
      .method<&hotfixFunc>("GetHotfixFunc",
                           MemberOptions{"className", "methodName"}.doc(
                               "The parameterless method of a loaded class, searched in the class and its bases; "
                               "null when there is none or without a domain. A class that is not loaded throws "
                               "KeyNotFoundException."))
      .method<&AppDomainManager::Clear>("Clear", doc("Drops the assembly's bytes and clears isStartInit; isInit stays."))
      .method<&AppDomainManager::CleanUp>(
          "CleanUp", doc("Clear, then disposes of the domain the game runs in and drops the script host; the next "
                         "Instance is a new one."));
}
