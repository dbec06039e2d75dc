// Manager.AppDomainManager on the script side: the singleton and every public member.
#include <mono/metadata/reflection.h>

#include "scripting/binding/binding_unit.h"
#include "scripting/manager/app_domain_manager.h"

// Puts the application domain manager within reach of scripts as a shared native value. Instance
// hands out the singleton, while Attach gives a script object a newly made manager. Most calls go
// straight to the native methods; the small adapters here turn public fields into properties and
// convert between script objects and Mono's array and reflection types.
SCRIPTING_NATIVE_VALUE(std::shared_ptr<Manager::AppDomainManager>, "Manager", "AppDomainManager")

namespace {

using Manager::AppDomainManager;
using scripting::MemberOptions;

std::shared_ptr<AppDomainManager> instance() { return AppDomainManager::Instance(); }
void attachNew(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<AppDomainManager>()); }
// The pointer is tested before unloaded() is called on it. The result is false both before a
// domain exists and after it was unloaded.
bool hasDomain(AppDomainManager& manager) { return manager.Appdomain() && !manager.Appdomain()->unloaded(); }
bool isInit(AppDomainManager& manager) { return manager.isInit; }
// Only writes the flag; Init and InitCode are separate calls that this does not trigger.
void setIsInit(AppDomainManager& manager, bool value) { manager.isInit = value; }
bool isStartInit(AppDomainManager& manager) { return manager.isStartInit; }
void setIsStartInit(AppDomainManager& manager, bool value) { manager.isStartInit = value; }
MonoObject* invoke(AppDomainManager& manager, const std::string& type, const std::string& method, MonoObject* target,
                   scripting::ScriptObjectArray p) {
  // A Mono array is itself an object, so the handle's pointer can be reinterpreted as MonoArray*
  // without conversion.
  return manager.Invoke(type, method, target, reinterpret_cast<MonoArray*>(p.object));
}
scripting::ScriptMethodInfo hotfixFunc(AppDomainManager& manager, const std::string& className,
                                       const std::string& methodName) {
  MonoMethod* found = manager.GetHotfixFunc(className, methodName);
  // An unknown method gives an empty handle, and Mono is never asked to wrap a null method.
  if (!found) return {};
  // Builds the reflection object in the current domain. The null class argument makes Mono use the
  // method's own class.
  return {reinterpret_cast<MonoObject*>(mono_method_get_object(scripting::currentMonoDomain(), found, nullptr))};
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // The constants are taken from the native class, so both sides share one definition. Scripts see
  // Invoke's third parameter as "instance", though the adapter calls it target.
  table.bindClass<AppDomainManager>("Manager", "AppDomainManager")
      .constant("CODE_DLL_FILE_NAME", AppDomainManager::CODE_DLL_FILE_NAME)
      .constant("CODE_PDB_FILE_NAME", AppDomainManager::CODE_PDB_FILE_NAME)
      .constant("CODE_AB_NAME", AppDomainManager::CODE_AB_NAME)
      .constant("CODE_ASSET_NAME", AppDomainManager::CODE_ASSET_NAME)
      .staticProperty<&instance>("Instance")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<&hasDomain>("HasDomain", scripting::internalMember())
      .property<&isInit, &setIsInit>("isInit")
      .property<&isStartInit, &setIsStartInit>("isStartInit")
      .method<&AppDomainManager::Init>("Init")
      .method<&AppDomainManager::InitCode>("InitCode")
      .method<&invoke>("Invoke", {"type", "method", "instance", "p"})
      .method<&hotfixFunc>("GetHotfixFunc", {"className", "methodName"})
      .method<&AppDomainManager::Clear>("Clear")
      .method<&AppDomainManager::CleanUp>("CleanUp");
}
