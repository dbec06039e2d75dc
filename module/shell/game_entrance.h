#pragma once
// GameEntrance: the scene component the module starts with. When it is created it clears
// what an earlier game left behind, switches engine logging on, listens to the game-control
// channels "gamemgr", "pel" and "pelMain", builds the content paths, adds the manager
// components to its own object and prepares the managers that need no host data. Then it
// waits for the host: "gameinit" starts a game in three stages (the bundle manifest, the
// game-script assembly, then the script's entry once both are ready), "unload" ends it, and
// the other methods answer liveness and version queries and take the request header.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "module/framework/host_message.h"

class GameEntrance : public engine::Behaviour {
 public:
  static constexpr const char* kInitTag = "GameEntrace.on_gameinit";
  static constexpr const char* kCrashTag = "GameEntrace.isInitedCrekto";
  static constexpr const char* kHeaderTag = "GameEntrace.on_game_api_request_header";

  // The crash-reporting application id (10 lower-case hexadecimal digits).
  static inline std::string CrashReportAppId = "3b7c1f5a02";

  // The last entry component created.
  static inline engine::Ref<GameEntrance> ins;

  // The creation step.
  void Awake() override;
  void Start() override {}

  // The listener of the game-control channels. A message without a text "method" throws.
  void GameEvent(const kyFramework::Json& data);
  // The version manager, the resource manager and the script host (a fresh domain).
  void InitPreManager();

  bool isInitedCrekto() const { return isInitedCrekto_; }

 private:
  void _AddManager();
  void on_gameinit(const kyFramework::Json& data);
  void setBundleRoot(const kyFramework::Json& data);
  void on_manifest_loaded();
  void poll();
  void on_game_api_request_header(const kyFramework::Json& data);

  engine::Ref<engine::GameObject> _go;
  static inline bool add_mgr = false;
  bool isInitedCrekto_ = false;
};
