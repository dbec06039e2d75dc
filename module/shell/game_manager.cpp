#include "module/shell/game_manager.h"

#include <unicode/uloc.h>

#include <locale>
#include <memory>
#include <vector>

#include "engine/content/asset_store.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/number_format.h"
#include "module/content/audio_manager.h"
#include "module/content/resource_manager.h"
#include "module/content/texture_manage.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_quon_behaviour.h"
#include "module/framework/ky_update.h"
#include "module/framework/pelmar_log.h"
#include "module/framework/util.h"
#include "module/shell/game_start_watch.h"
#include "module/ui/ui_quon_manager.h"

namespace Manager {
namespace {

constexpr const char* kClearStart = "GameManager Clear: the game ends";
constexpr const char* kClearEnd = "GameManager Clear: done";
// The key under which the bridge queues its messages to the host in the scheduler.
constexpr const char* kBridgeSendKey = "kyNative.SendToNative";

using Later = kyFramework::ky_update::data_Later;

// The bridge's messages to the host that still wait in the scheduler, oldest first.
std::vector<std::shared_ptr<Later>> waitingHostMessages(const kyFramework::ky_update& scheduler) {
  std::vector<std::shared_ptr<Later>> waiting;
  scheduler.event_later.forEach([&waiting](const std::shared_ptr<Later>& call) {
    const std::string* key = call->key.textValue();
    if (key && *key == kBridgeSendKey) waiting.push_back(call);
  });
  return waiting;
}

// The scheduler's tables go with the game, but what the game has already said to the host
// (its last log lines, its preference writes) is the host's: it leaves in a later frame, in
// the order it was sent.
void cleanUpKeepingHostMessages(kyFramework::ky_update& scheduler) {
  auto waiting = waitingHostMessages(scheduler);
  scheduler.CleanUp();
  for (const auto& message : waiting) kyFramework::ky_update::doLater(message->key, message->event_later, 0.0f);
}

// A byte count in megabytes, computed in single precision as two steps of 1/1024.
std::string megabytes(std::int64_t bytes) {
  float value = static_cast<float>(bytes);
  value = value * (1.0f / 1024.0f);
  value = value * (1.0f / 1024.0f);
  return engine::formatNumber(value) + "mb";
}

}  // namespace

std::string GameManager::CurServer() {
  if (!TEST) return "main";
  const std::string name = engine::PlayerPrefs::GetString("SelectIPName", "");
  if (name == "正式服") return "main";
  if (name == "测试服") return "test";
  if (name == "开发服") return "dev";
  return "main";
}

void GameManager::Awake() {
  if (!_instance.alive()) {
    _instance = engine::Ref<GameManager>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Util::routineHost = engine::Ref<engine::Behaviour>(this);
  } else {
    engine::Object::Destroy(this);
  }
  // The engine writes and reads number texts by en-US rules whatever the locale; the C and
  // C++ library defaults, which are process-wide and so every thread's, become the classic
  // locale, whose number rules are en-US's. Each script domain sets "en-US" as it is made.
  std::locale::global(std::locale::classic());
  // The current culture that culture-aware parsing reads (ICU's default locale).
  UErrorCode status = U_ZERO_ERROR;
  uloc_setDefault("en_US", &status);
}

void GameManager::OnDisable() {
  // Destroying the object disables every component on it before any is destroyed: the
  // tear-down runs then, while the managers beside this one still live.
  if (gameObject()->destroyPending() && _instance.tryGet() == this) Clear();
}

void GameManager::OnDestroy() {
  if (_instance.tryGet() == this) Clear();
}

void GameManager::Init() {
  ScriptHost* scripts = ScriptHost::Instance();
  if (!scripts || !scripts->isInit()) return;
  // Ready code with no resource manager to ask is a failure of the caller's, not a wait.
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  if (!resources->isInit) return;
  try {
    fromHotfixUpdate = scripts->GetHotfixFunc(kEntryClass, "HotfixUpdate");
  } catch (const engine::KeyNotFoundException&) {
    GameStartWatch::fail(std::string("the game-script assembly has no entry class ") + kEntryClass);
    throw;
  }
  fromHotfixFixUpdate = scripts->GetHotfixFunc(kEntryClass, "HotfixFixedUpdate");
  fromHotfixLateUpdate = scripts->GetHotfixFunc(kEntryClass, "HotfixLateUpdate");
  fromHotfixApplicationPause = scripts->GetHotfixFunc(kEntryClass, "HotfixOnApplicationPause");
  fromHotfixApplicationQuit = scripts->GetHotfixFunc(kEntryClass, "HotfixOnApplicationQuit");
  bool ran = false;
  try {
    ran = scripts->Invoke(kEntryClass, "GameStart");
  } catch (const std::exception& e) {
    GameStartWatch::fail(std::string(kEntryClass) + ".GameStart threw: " + e.what());
    throw;
  }
  // A missing "GameStart" runs nothing, as the call by names has it; the host still hears why.
  if (!ran) GameStartWatch::fail(std::string("the entry class ") + kEntryClass + " has no static method GameStart()");
  GameStartWatch::running();
}

void GameManager::Clear() {
  // Asked from script code, the steps run during the call all the same: the script reads
  // the cleared state when Clear returns. Only the domain's unload waits for the script's
  // call to return (the script host defers it).
  if (clearing_) return;
  clearNow();
}

void GameManager::clearNow() {
  clearing_ = true;
  engine::Debug::Log(kClearStart);
  GameData.reset();
  try {
    ScriptHost* scripts = ScriptHost::Instance();
    if (!scripts) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    scripts->Invoke(kEntryClass, "GameClear");
  } catch (const std::exception& e) {
    GameStartWatch::fail(std::string(kEntryClass) + ".GameClear threw: " + e.what());
    engine::Debug::LogError(e.what());
    engine::Debug::LogError(engine::stackTraceOf(e));
  }
  if (auto* scheduler = kyFramework::ky_update::ins.tryGet()) cleanUpKeepingHostMessages(*scheduler);
  kyFramework::ky_QuonBehaviour::Clear();
  kyFramework::kyNative::Clear();
  AudioManager::Clear();
  if (UIQuonManager* layers = UIQuonManager::Instance()) layers->CleanUp();
  if (TextureManage::Instance()) TextureManage::CleanUp();
  if (ResourceManager* resources = ResourceManager::Instance()) resources->CleanUp();
  fromHotfixUpdate = fromHotfixFixUpdate = fromHotfixLateUpdate = nullptr;
  fromHotfixApplicationPause = fromHotfixApplicationQuit = nullptr;
  if (ScriptHost* scripts = ScriptHost::Instance()) scripts->CleanUp();
  _instance.reset();
  engine::Resources::UnloadUnusedAssets();
  ScriptHost::CollectGarbage();
  LogProfiler();
  engine::Debug::Log(kClearEnd);
  clearing_ = false;
}

std::string GameManager::ProfilerText(const engine::MemoryStats& engine, std::int64_t scriptHeapSize,
                                      std::int64_t scriptUsedSize) {
  std::string text = "==================== Profiler ===================\n";
  text += "TotalReservedMemory:" + megabytes(engine.totalReserved) + "\n";
  text += "TotalUnusedReservedMemory:" + megabytes(engine.totalUnusedReserved) + "\n";
  text += "TotalAllocatedMemory:" + megabytes(engine.totalAllocated) + "\n";
  text += "QuonHeapSize:" + megabytes(scriptHeapSize) + "\n";
  text += "QuonUsedSize:" + megabytes(scriptUsedSize) + "\n";
  text += "AllocatedMemoryForGraphics:" + megabytes(engine.allocatedForGraphics) + "\n";
  return text;
}

void GameManager::LogProfiler() {
  Pelmar_log::l(ProfilerText(engine::MemoryStats::Sample(), ScriptHost::HeapSize(), ScriptHost::UsedHeapSize()), "");
}

}  // namespace Manager
