#include "module/shell/game_entrance.h"

#include <filesystem>

#include "engine/content/asset_bundle.h"
#include "engine/core/exception.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device_info.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/audio_manager.h"
#include "module/content/resource_manager.h"
#include "module/content/texture_manage.h"
#include "module/content/version_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/framework/pelmar_log.h"
#include "module/framework/wait_for_time_manage.h"
#include "module/shell/credential_mask.h"
#include "module/shell/game_data.h"
#include "module/shell/game_manager.h"
#include "module/shell/game_start_watch.h"
#include "module/shell/script_host.h"
#include "module/ui/application_manager.h"
#include "module/ui/input_manage.h"
#include "module/ui/ui_quon_manager.h"

using Manager::GameManager;
using Manager::ResourceManager;
using Manager::ScriptHost;

namespace {

constexpr const char* kChannels[] = {"gamemgr", "pel", "pelMain"};

// The content-bundle root of a "path" member, reached without "..". A folder that does not
// exist is the manifest load's to report: the host hears of it as a load error.
std::string pathRoot(const std::string& path) {
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") throw engine::ArgumentException("the game folder \"" + path + "\" leaves its parent folder");
  return path + "/ab/";
}

// The content-bundle root of a "game" member: a folder below the shipped content, named the
// way bundles are (never absolute, never through "..").
std::string gameRoot(const std::string& game) {
  if (AssetBundleDownloadInfo::LeavesBundleRoot(game))
    throw engine::ArgumentException("the game name \"" + game + "\" leaves the shipped content");
  return engine::Device::info().streamingAssetsPath + "/" + game + "/ab/";
}

}  // namespace

void GameEntrance::Awake() {
  if (ResourceManager* resources = ResourceManager::Instance()) resources->Clear();
  Manager::AudioManager::Reset();
  engine::AssetBundle::UnloadAllAssetBundles(true);
  Loger::isDebug = true;
  Loger::init();
  _go = engine::Ref<engine::GameObject>(gameObject());
  ins = engine::Ref<GameEntrance>(this);
  engine::Ref<GameEntrance> self(this);
  for (const char* channel : kChannels) {
    kyFramework::kyNative::AddListener(channel, [self](const kyFramework::Json& data) {
      if (GameEntrance* entrance = self.tryGet()) entrance->GameEvent(data);
    });
  }
  AppConst::InitPath();
  // Cleared so that the next call does add the managers; _AddManager returns early once the flag
  // is set.
  add_mgr = false;
  _AddManager();
  InitPreManager();
}

void GameEntrance::_AddManager() {
  if (add_mgr) return;
  add_mgr = true;
  engine::GameObject* go = _go.get();
  go->AddComponent<ResourceManager>();
  go->AddComponent<GameManager>();
  go->AddComponent<UIQuonManager>();
  go->AddComponent<Manager::AudioManager>();
  go->AddComponent<Manager::WaitForTimeManage>();
  go->AddComponent<InputManage>();
  go->AddComponent<ApplicationManager>();
  go->AddComponent<TextureManage>();
}

void GameEntrance::InitPreManager() {
  Manager::VersionManager::Instance().Init();
  if (ResourceManager* resources = ResourceManager::Instance()) resources->Init();
  if (ScriptHost* scripts = ScriptHost::Instance()) scripts->Init();
}

// Dispatches on the text of "method". A message without that member, or with one that is not a
// text, throws from the JSON library; an unknown method is ignored.
void GameEntrance::GameEvent(const kyFramework::Json& data) {
  const std::string& method = data.at("method").get_ref<const std::string&>();
  if (method == "gameinit") {
    on_gameinit(data);
  } else if (method == "unload") {
    // _AddManager put GameManager on this component's own object, so destroying that object takes
    // this component and the other managers along.
    if (GameManager* game = GameManager::Instance()) engine::Object::Destroy(game->gameObject());
  } else if (method == "nop_ping_death") {
    kyFramework::kyNative::SendToNative("pel", "uop_ping_death");
  } else if (method == "nop_sdk_version") {
    kyFramework::StringMap map;
    map.Set("version", Manager::VersionManager::CVersion());
    kyFramework::kyNative::SendToNative("pel", "uop_sdk_version", &map);
  } else if (method == "nop_api_request_header") {
    on_game_api_request_header(data);
  }
}

void GameEntrance::on_gameinit(const kyFramework::Json& data) {
  Manager::GameStartWatch::starting();
  GameManager::GameData = data;
  // The message carries the user's tokens and session keys: the line keeps its shape with
  // every credential value masked, as the request header's line does.
  Pelmar_log::l(Manager::maskedJsonText(data), kInitTag);

  engine::CrashReporter::Init(CrashReportAppId);
  isInitedCrekto_ = true;
  Pelmar_log::l("True", kCrashTag);
  engine::CrashReporter::EnableUncaughtExceptionHandler();
  engine::CrashReporter::SetAutoReportLevel(engine::CrashReportLevel::Exception);
  if (auto user = Manager::gameDataMember(data, "userid")) engine::CrashReporter::SetUserId(*user);
  for (const char* name : {"gameType", "gameVersion"})
    if (auto value = Manager::gameDataMember(data, name)) engine::CrashReporter::AddSceneData(name, *value);

  try {
    setBundleRoot(data);
    Pelmar_log::l("===========InitAB", kInitTag);
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    engine::Ref<GameEntrance> self(this);
    resources->InitABManifestData([self] {
      if (GameEntrance* entrance = self.tryGet()) entrance->on_manifest_loaded();
    });
  } catch (const std::exception& e) {
    Manager::GameStartWatch::fail(e.what());
    Pelmar_log::e(e, kInitTag);
  }
}

// "path" wins over "game", and with neither AB_PATH keeps its value. A path of "/data/g1" gives
// "/data/g1/ab/"; a game of "g1" gives "/g1/ab/" below the streaming assets folder.
void GameEntrance::setBundleRoot(const kyFramework::Json& data) {
  if (auto path = Manager::gameDataMember(data, "path")) {
    AssetBundleDownloadInfo::AB_PATH = pathRoot(*path);
  } else if (auto game = Manager::gameDataMember(data, "game")) {
    AssetBundleDownloadInfo::AB_PATH = gameRoot(*game);
  }
}

void GameEntrance::on_manifest_loaded() {
  Pelmar_log::l("=============InitCode", kInitTag);
  ScriptHost* scripts = ScriptHost::Instance();
  if (!scripts) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // A second "gameinit" can reach this point again; the test keeps it from loading the code twice
  // and registering another poll.
  if (scripts->isStartInit()) {
    Pelmar_log::l("!!!!!! AppdDomain is already init", kInitTag);
    return;
  }
  scripts->InitCode();
  engine::Ref<GameEntrance> self(this);
  kyFramework::ky_update::doUpdate(
      kyFramework::Key(static_cast<const engine::Object*>(this)),
      [self](float) {
        if (GameEntrance* entrance = self.tryGet()) entrance->poll();
      },
      /*error_remove=*/true);
}

void GameEntrance::poll() {
  const kyFramework::Key key(static_cast<const engine::Object*>(this));
  ScriptHost* scripts = ScriptHost::Instance();
  // A code load that failed never becomes ready: the poll ends with one report.
  if (auto error = scripts ? scripts->loadError() : std::nullopt) {
    kyFramework::ky_update::RemoveUpdate(key);
    Manager::GameStartWatch::fail("the game-script assembly did not load: " + *error);
    Pelmar_log::e("the game-script assembly did not load: " + *error, kInitTag);
    return;
  }
  // A resource manager that went away fails the poll, which the scheduler's guard reports
  // and removes, instead of a wait without end.
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  if (!resources->isInit || !scripts || !scripts->isInit()) return;
  kyFramework::ky_update::RemoveUpdate(key);
  GameManager* game = GameManager::Instance();
  if (!game) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  game->Init();
}

void GameEntrance::on_game_api_request_header(const kyFramework::Json& data) {
  auto msg = data.find("msg");
  if (msg == data.end()) return;
  GameManager::ApiRequestHeader = *msg;
  // The header carries the user's credentials: the line keeps the message's shape with
  // every token and credential value masked.
  Pelmar_log::l(Manager::maskedRequestHeaderText(data), kHeaderTag);
}
