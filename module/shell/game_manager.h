#pragma once
// GameManager: the life of one game. The start-up entry adds it to its own object. It keeps
// the host's game-init message and the request header for the game scripts, holds the
// test-build switch, starts the game by calling the script entry "GameStart" once the content
// and the script host are ready, and, when its object is destroyed at "unload", calls the
// script's "GameClear" and tears every manager down in a fixed order, so that the next game
// starts from nothing. Its live instance hosts the routines that Util starts.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/memory_stats.h"
#include "module/framework/host_message.h"
#include "module/framework/shared_json.h"
#include "module/shell/i_manager.h"
#include "module/shell/script_host.h"

namespace Manager {

class GameManager : public engine::Behaviour, public IManager {
 public:
  static constexpr const char* kEntryClass = "HotFixProject.Game";

  // The host's whole "gameinit" message; none before it and after Clear. Scripts read the
  // shared value itself.
  static inline kyFramework::SharedJson GameData;
  // The "msg" of the host's "nop_api_request_header"; survives a Clear.
  static inline kyFramework::SharedJson ApiRequestHeader;
  // The test-build switch; only the scripts change it.
  static inline bool TEST = true;

  // The live instance, or null (also once its component was destroyed).
  static GameManager* Instance() { return _instance.tryGet(); }
  // The server name: "main" unless TEST; with TEST the engine preference "SelectIPName"
  // chooses "test" or "dev", anything else "main".
  static std::string CurServer();

  // The first component becomes the instance and its object survives scene loads; a later
  // one removes itself (its object stays). Either way the number and text rules of "en-US"
  // become every thread's.
  void Awake() override;
  // The destruction of the live instance's object, or of the component alone, ends the game.
  void OnDisable() override;
  void OnDestroy() override;

  // Starts the game when the script host and the resource manager are both ready: looks up
  // the script's optional per-frame entries, then calls "GameStart".
  void Init() override;
  // Ends the game: "GameClear", then the scheduler, the bridge's listeners, audio, the UI
  // layers, the image caches, the resource manager (with the entry's object) and the script
  // host, then unused assets and a collection, and the memory report. Asked from inside
  // script code it runs at once as well; the script host unloads the domain once the
  // script's call has returned.
  void Clear() override;

  // The memory report to the host log.
  static void LogProfiler();
  // Its text, for given figures.
  static std::string ProfilerText(const engine::MemoryStats& engine, std::int64_t scriptHeapSize,
                                  std::int64_t scriptUsedSize);

 private:
  void clearNow();

  static inline engine::Ref<GameManager> _instance;
  // The script's optional entries, looked up at start and never called.
  ScriptHost::MethodHandle fromHotfixUpdate = nullptr;
  ScriptHost::MethodHandle fromHotfixFixUpdate = nullptr;
  ScriptHost::MethodHandle fromHotfixLateUpdate = nullptr;
  ScriptHost::MethodHandle fromHotfixApplicationPause = nullptr;
  ScriptHost::MethodHandle fromHotfixApplicationQuit = nullptr;
  bool clearing_ = false;
};

}  // namespace Manager
