#include "scripting/manager/app_domain_manager.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/net/web_request.h"
#include "module/content/resource_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/loger.h"
#include "module/framework/pelmar_log.h"
#include "module/net/grpc_delegate.h"
#include "scripting/adaptors/adapt_icontact_listener.h"
#include "scripting/adaptors/adapt_imessage.h"
#include "scripting/adaptors/coroutine_adapter.h"
#include "scripting/adaptors/quon_behaviour_adapter.h"
#include "scripting/manager/net_script_work.h"
#include "scripting/runtime/cli_image_check.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_exception.h"

namespace Manager {

const std::shared_ptr<AppDomainManager>& AppDomainManager::Instance() {
  if (!_instance) _instance = std::make_shared<AppDomainManager>();
  return _instance;
}

void AppDomainManager::Init() {
  if (_appdomain) disposeDomain();
  _appdomain = scripting::Domain::create("HotFixProject");
}

void AppDomainManager::InitCode() {
  isInit = false;
  isStartInit = true;
  loadFailure_.clear();
  ResourceManager* resources = ResourceManager::Instance();
  // Without a resource manager there is nobody to ask: the load fails to the caller, which
  // has already marked it started.
  if (!resources) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // The manager may be gone (CleanUp) by the time the asset arrives.
  std::weak_ptr<AppDomainManager> self = _instance;
  AppDomainManager* raw = this;
  resources->LoadAsset<engine::TextAsset>(CODE_AB_NAME, CODE_ASSET_NAME, [self, raw](engine::TextAsset* asset) {
    auto owner = self.lock();
    if (owner.get() == raw) raw->_LoadTextAssetFinish(asset);
  });
}

void AppDomainManager::_LoadTextAssetFinish(engine::TextAsset* asset) {
  Loger::Debug("------------------------ Load Code Form AB");
  if (!asset) {
    Loger::Error("Load code error !!!");
    return;
  }
  fs.emplace(asset->bytes().begin(), asset->bytes().end());
  loadCode(nullptr);
}

void AppDomainManager::loadCode(const std::vector<char>* symbols) {
  if (!_appdomain) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  try {
    if (!AllowNativeImports) {
      if (std::uint32_t imports = scripting::cliNativeImportCount(fs->data(), fs->size()); imports > 0)
        throw engine::NotSupportedException(
            "the game-script assembly declares " + std::to_string(imports) + (imports == 1 ? " call" : " calls") +
            " into native libraries (P/Invoke), which games may not make unless the host allows native imports");
    }
    _appdomain->loadAssembly(*fs, CODE_DLL_FILE_NAME,
                             symbols ? std::span<const char>(*symbols) : std::span<const char>());
    _InitializeKelvane();
  } catch (const std::exception& e) {
    loadFailure_ = e.what();
    throw;
  }
}

namespace {

// Fetches `path` with the web loader, resuming a frame at a time until it is done; the bytes
// land in `bytes` (empty after a failure, which `logPrefix` reports with the loader's error).
engine::Routine fetchCodeFile(std::string path, std::string logPrefix, std::vector<char>& bytes) {
  auto request = engine::WebRequest::Get(path);
  request->SendWebRequest();
  while (!request->isDone()) co_yield nullptr;
  if (!request->error().empty()) Loger::Error(logPrefix + request->error());
  bytes.assign(request->data().begin(), request->data().end());
  request->Dispose();
}

}  // namespace

engine::Routine AppDomainManager::_LoadHotFixAssembly() {
  // A CleanUp while the files are fetched must not free this manager under the routine: the
  // load then fails for want of a domain.
  std::shared_ptr<AppDomainManager> keep = _instance.get() == this ? _instance : nullptr;
  std::vector<char> code;
  std::string path = _GetFilePath(CODE_DLL_FILE_NAME);
  Loger::Debug("------------------------ code path " + path);
  co_yield fetchCodeFile(path, "-------------------- load code error !!! ", code);
  std::vector<char> symbols;
  co_yield fetchCodeFile(_GetFilePath(CODE_PDB_FILE_NAME), "-------------------- load pdb error !!! ", symbols);
  fs = std::move(code);
  p = std::move(symbols);
  loadCode(&*p);
}

void AppDomainManager::_InitializeKelvane() {
  _RegisterCLRBeforeInit();
  // The JSON library's redirections: the facade's mapper serves script classes as they are.
  _RegisterAdaptor();
  _RegisterValueType();
  _RegisterDelegate();
  GrpcDelegate::addomain(*_appdomain);
  // The generated call bindings are internal calls,
  // registered once for the process when the runtime started.
  isInit = true;
  Pelmar_log::l("Init Finish!", "AppDomainManager._InitializeKelvane");
}

void AppDomainManager::_RegisterCLRBeforeInit() {
  // The scripts' one-argument info log is bound, in every domain, to the handler that adds
  // the script stack (Engine.Debug.Log(object)).
}

void AppDomainManager::_RegisterAdaptor() {
  _appdomain->registerAdaptor(std::string(QuonBehaviourAdapter::kBaseTypeNamespace) + "." +
                              QuonBehaviourAdapter::kBaseTypeName);
  _appdomain->registerAdaptor("System.Collections.IEnumerator");
  _appdomain->registerAdaptor(Adapt_IMessage::kBaseTypeName);
  _appdomain->registerAdaptor(Adapt_IContactListener::kBaseTypeName);
}

void AppDomainManager::_RegisterValueType() {
  // The facade's vector and quaternion structs compute in the scripts themselves, with the
  // engine's layout and float operations.
}

void AppDomainManager::_RegisterDelegate() {
  // Script delegates are Mono delegates: any one whose signature a bound member takes
  // becomes a native function as it crosses.
}

MonoObject* AppDomainManager::Invoke(const std::string& type, const std::string& method, MonoObject* instance,
                                     MonoArray* p) {
  if (!_appdomain) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // The script may dispose of this manager's domain (CleanUp) before it returns: the domain
  // outlives the call, and unloads as the call leaves it.
  std::shared_ptr<scripting::Domain> domain = _appdomain;
  scripting::DomainScope scope(*domain);
  MonoClass* klass = domain->findClass(type);
  if (!klass) return nullptr;
  int count = p ? static_cast<int>(mono_array_length(p)) : 0;
  MonoMethod* found = scripting::findMethod(klass, method.c_str(), count);
  if (!found) return nullptr;
  return Invoke(found, instance, p);
}

MonoObject* AppDomainManager::Invoke(MonoMethod* m, MonoObject* instance, MonoArray* p) {
  if (!_appdomain) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  if (!m) throw engine::ArgumentNullException(engine::ParamName("m"));
  std::shared_ptr<scripting::Domain> domain = _appdomain;  // see above
  scripting::DomainScope scope(*domain);
  int expected = scripting::parameterCountOf(m);
  int given = p ? static_cast<int>(mono_array_length(p)) : 0;
  if (expected != given)
    throw engine::ArgumentException("the method takes " + std::to_string(expected) + " arguments, not " +
                                    std::to_string(given));
  MonoArray* arguments = p ? p : mono_array_new(scripting::currentMonoDomain(), mono_get_object_class(), 0);
  MonoObject* failure = nullptr;
  // Boxed arguments of value-type parameters are unboxed on the way in.
  MonoObject* result = mono_runtime_invoke_array(m, instance, arguments, &failure);
  scripting::throwIfException(failure);
  return result;
}

MonoMethod* AppDomainManager::GetHotfixFunc(const std::string& className, const std::string& methodName) {
  if (!_appdomain || _appdomain->unloaded()) return nullptr;
  scripting::DomainScope scope(*_appdomain);
  MonoClass* klass = _appdomain->findClass(className);
  if (!klass) throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
  return scripting::findMethod(klass, methodName.c_str(), 0);
}

void AppDomainManager::Clear() {
  fs.reset();
  p.reset();
  isStartInit = false;
}

void AppDomainManager::CleanUp() {
  // Dropping the singleton may free this object: keep it until the end of the call.
  std::shared_ptr<AppDomainManager> keep = _instance;
  engine::Debug::Log("Fendo AppDomainManager CleanUp");
  Clear();
  if (_appdomain) {
    disposeDomain();
    _appdomain = nullptr;
  }
  // Only the singleton itself leaves; a script may still hold this object, now domainless.
  if (_instance.get() == this) _instance = nullptr;
}

void AppDomainManager::disposeDomain() {
  // Unloading releases, in this order, the domain's per-domain caches (facade classes, the
  // script objects that stand for engine objects), every GC handle native code still holds
  // into it, and then the domain with its types, methods and images. The networking clients
  // first forget the game's work and close its connections: they outlive the game's managers.
  forgetNetworkWorkOf(*_appdomain);
  _appdomain->unload();
}

std::string AppDomainManager::_GetFilePath(const std::string& fileName) {
  return AppConst::StreamingAssetsCodePath().value_or("") + fileName;
}

}  // namespace Manager
