#include "host/game_shell.h"

#include <mono/metadata/mono-gc.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/content/text_asset.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "module/content/resource_manager.h"
#include "module/framework/framework_component_types.h"
#include "module/shell/game_manager.h"
#include "module/shell/game_start_watch.h"
#include "module/shell/script_host.h"
#include "module/shell/start_scene.h"
#include "module/ui/ui_module_component_types.h"
#include "scripting/manager/app_domain_manager.h"
#include "scripting/runtime/mono_runtime.h"
#include "scripting/runtime/script_time_limit.h"

namespace host {
namespace {

using Manager::AppDomainManager;

// The game shell's script host over AppDomainManager.
//
// AppDomainManager answers a failed code load only by staying unready. To tell "failed" from
// "still loading", a code load here also waits for the same asset itself, directly from the
// engine bundle (so that no load error is reported twice): bundle callbacks run in the order
// they were registered, asset requests complete in the order asked and routines resume in
// the order started, so this wait ends right after AppDomainManager has had its answer.
class AppDomainScriptHost final : public Manager::ScriptHost {
 public:
  // A domain that cannot be made (the script runtime does not start: no facade assembly, say)
  // is why the code load fails later: the load answers with it.
  void Init() override {
    domainFailure_.clear();
    try {
      manager().Init();
    } catch (const std::exception& e) {
      domainFailure_ = e.what();
      throw;
    }
  }
  void Clear() override { manager().Clear(); }
  bool isInit() const override { return live() && live()->isInit; }
  bool isStartInit() const override { return live() && live()->isStartInit; }

  std::optional<std::string> loadError() const override {
    AppDomainManager* current = live();
    if (!watch_ || !watch_->settled || !current || current != watch_->manager || current->isInit) return std::nullopt;
    if (!current->loadFailure().empty()) return current->loadFailure();
    if (!domainFailure_.empty()) return domainFailure_;
    return watch_->reason;
  }

  void InitCode() override {
    AppDomainManager& current = manager();
    // The manager has to ask for the bundle first: the watch relies on its own requests being
    // queued behind the manager's.
    current.InitCode();
    // Each load gets a new Watch, so late callbacks of an earlier load settle their own object and
    // not this one.
    watch_ = std::make_shared<Watch>();
    watch_->manager = &current;
    watchCodeLoad(watch_);
  }

  MethodHandle GetHotfixFunc(const std::string& className, const std::string& methodName) override {
    return manager().GetHotfixFunc(className, methodName);
  }

  bool Invoke(const std::string& className, const std::string& methodName) override {
    AppDomainManager& current = manager();
    // The call by names answers null both for a missing method and for one that returns
    // nothing: whether there is one to run is asked first.
    bool present = false;
    try {
      present = current.GetHotfixFunc(className, methodName) != nullptr;
    } catch (const engine::KeyNotFoundException&) {
    }
    current.Invoke(className, methodName, nullptr, nullptr);
    return present;
  }

  void CleanUp() override {
    // Callbacks still under way keep the old Watch alive through their shared_ptr, but loadError
    // no longer sees it.
    watch_.reset();
    manager().CleanUp();
  }

 private:
  struct Watch {
    AppDomainManager* manager = nullptr;
    bool settled = false;
    std::string reason;
  };

  // Calls that act on the manager go through Instance() and dereference it; state queries use
  // live(), which may be null, and then answer false or no error.
  static AppDomainManager& manager() { return *AppDomainManager::Instance(); }
  static AppDomainManager* live() { return AppDomainManager::Existing(); }

  static void watchCodeLoad(const std::shared_ptr<Watch>& watch) {
    Manager::ResourceManager* resources = Manager::ResourceManager::Instance();
    if (!resources) {
      watch->settled = true;
      watch->reason = "no resource manager loads code.ab";
      return;
    }
    engine::Ref<Manager::ResourceManager> host(resources);
    resources->AsyncLoadAssetBundle(
        AppDomainManager::CODE_AB_NAME, [watch, host](engine::AssetBundle* bundle, const std::string&) {
          if (!bundle || !host.alive()) {
            watch->settled = true;
            watch->reason = "the bundle code.ab did not load";
            return;
          }
          host->StartCoroutine(awaitCodeAsset(engine::Ref<engine::AssetBundle>(bundle), watch));
        });
  }

  static engine::Routine awaitCodeAsset(engine::Ref<engine::AssetBundle> bundle, std::shared_ptr<Watch> watch) {
    if (bundle.alive())
      co_yield bundle->LoadAssetAsync(AppDomainManager::CODE_ASSET_NAME, engine::AssetType::of<engine::TextAsset>());
    watch->settled = true;
    watch->reason = "code.ab's asset \"" + std::string(AppDomainManager::CODE_ASSET_NAME) +
                    "\" did not become a running script assembly";
  }

  std::shared_ptr<Watch> watch_;
  std::string domainFailure_;
};

// One adapter serves the whole process, whichever manager is live; the manager pointer in the
// Watch tells loads on different managers apart.
AppDomainScriptHost& scriptHost() {
  static AppDomainScriptHost host;
  return host;
}

}  // namespace

void WireGameShell() {
  static bool wired = false;
  if (wired) return;
  wired = true;
  RegisterUiModuleComponentTypes();
  RegisterFrameworkComponentTypes();
  StartScene::Register();
  Manager::ScriptHost::Provider provider;
  provider.instance = [] {
    AppDomainManager::Instance();
    return static_cast<Manager::ScriptHost*>(&scriptHost());
  };
  provider.existing = []() -> Manager::ScriptHost* { return AppDomainManager::Existing() ? &scriptHost() : nullptr; };
  provider.collectGarbage = [] {
    if (scripting::MonoRuntime::started()) mono_gc_collect(mono_gc_max_generation());
  };
  provider.heapSize = []() -> std::int64_t {
    return scripting::MonoRuntime::started() ? std::int64_t(mono_gc_get_heap_size()) : 0;
  };
  provider.usedHeapSize = []() -> std::int64_t {
    return scripting::MonoRuntime::started() ? std::int64_t(mono_gc_get_used_size()) : 0;
  };
  Manager::ScriptHost::SetProvider(std::move(provider));
  // A script call stopped at the time limit ends its game in the frame that ran it, as an
  // "unload" does; the host hears why through the game's state, as for a failed start.
  scripting::ScriptTimeLimit::setStopHandler([](const std::string& reason) {
    Manager::GameStartWatch::fail(reason);
    if (Manager::GameManager* game = Manager::GameManager::Instance()) engine::Object::Destroy(game->gameObject());
  });
}

}  // namespace host
