#pragma once
// Manager::AppDomainManager: owns the script domain of the running game. It makes the domain
// at start-up, loads the game-script assembly from the asset "HotFixProject" of the bundle
// "code.ab", performs the registrations that let scripts and native code meet, raises its
// ready flag, finds and invokes the scripts' entry methods, and at tear-down disposes of the
// domain.
//
// Mono holds most registrations process-wide (internal calls serve every domain; the facade's
// info log is the redirected one; delegates and value types need no registration); what
// stays per domain is the adaptor registry, which the adaptor step fills.

#include <mono/metadata/object.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/text_asset.h"
#include "engine/core/routine.h"
#include "module/shell/i_manager.h"
#include "scripting/runtime/domain.h"

namespace Manager {

class AppDomainManager : public IManager {
 public:
  static constexpr const char* CODE_DLL_FILE_NAME = "HotFixProject.dll";
  static constexpr const char* CODE_PDB_FILE_NAME = "HotFixProject.pdb";
  static constexpr const char* CODE_AB_NAME = "code.ab";
  static constexpr const char* CODE_ASSET_NAME = "HotFixProject";
  // Game-script assemblies that declare calls into native libraries (P/Invoke) are refused
  // unless this is set: such a call can do anything the process can (docs/trust_model.md).
  static inline bool AllowNativeImports = false;

  // The singleton, made on first use (both flags false, no domain).
  static const std::shared_ptr<AppDomainManager>& Instance();
  // The singleton if there is one, without making it.
  static AppDomainManager* Existing() { return _instance.get(); }

  AppDomainManager() = default;

  // Null before Init and after CleanUp.
  const std::shared_ptr<scripting::Domain>& Appdomain() const { return _appdomain; }

  // True once the assembly is loaded and every registration is done.
  bool isInit = false;
  // True once a load of the assembly has been started.
  bool isStartInit = false;

  // Replaces the domain: disposes of the one there is, then makes a new one. The flags stay.
  void Init() override;
  // Starts loading the assembly through the resource manager.
  void InitCode();
  // A method of a script class by the class's full name and the method's name, with as many
  // parameters as arguments (p may be null for none); instance is null for a static method.
  // A missing class or method returns null and runs nothing. The result is the script
  // method's, value types boxed; a script exception reaches the caller. No domain:
  // engine::NullReferenceException.
  MonoObject* Invoke(const std::string& type, const std::string& method, MonoObject* instance, MonoArray* p);
  // A method found before (GetHotfixFunc).
  MonoObject* Invoke(MonoMethod* m, MonoObject* instance, MonoArray* p);
  // The parameterless method of a loaded class, searched in the class and its bases; null
  // when there is none, or without a domain. A class that is not loaded throws
  // engine::KeyNotFoundException.
  MonoMethod* GetHotfixFunc(const std::string& className, const std::string& methodName);

  // Why the assembly that arrived did not load (an unreadable image, a failing
  // registration); empty while nothing failed. The failure itself still raises to the
  // completion that delivered the asset.
  const std::string& loadFailure() const { return loadFailure_; }

  // Drops the assembly's bytes; isStartInit = false; isInit stays.
  void Clear() override;
  // Clear, disposes of the domain, and drops the singleton.
  void CleanUp();

 private:
  friend struct AppDomainManagerProbe;  // tests reach the development loader

  void _LoadTextAssetFinish(engine::TextAsset* asset);
  // The development loader, which nothing starts: fetches the assembly and its symbol file
  // from the shipped code path (_GetFilePath) a frame at a time, then loads the assembly
  // with its symbols and performs the registrations. A fetch that fails is logged and its
  // bytes stay empty; an assembly that does not load raises out of the routine.
  engine::Routine _LoadHotFixAssembly();
  // Loads fs (with p as its symbols when given) and performs the registrations; a failure
  // is kept in loadFailure_ and raised.
  void loadCode(const std::vector<char>* symbols);
  void _InitializeKelvane();
  void _RegisterCLRBeforeInit();
  void _RegisterAdaptor();
  void _RegisterValueType();
  void _RegisterDelegate();
  static std::string _GetFilePath(const std::string& fileName);
  // The domain disposal routine: the domain's caches, its type and method tables, then its
  // handles and the domain itself.
  void disposeDomain();

  static inline std::shared_ptr<AppDomainManager> _instance;
  std::shared_ptr<scripting::Domain> _appdomain;
  // The assembly's bytes, and a symbol file's (only the development loader sets it).
  std::optional<std::vector<char>> fs;
  std::optional<std::vector<char>> p;
  std::string loadFailure_;
};

}  // namespace Manager
