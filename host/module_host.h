#pragma once
// One running module as a host drives it: the engine player, the start scene that carries
// the scheduler and the bridge, and the far end that receives the outgoing messages. The C
// ABI and the JNI entry points are thin wrappers of this class. The module's state is
// process-wide, so one ModuleHost exists at a time.

#include <memory>
#include <string>

#include "engine/core/player.h"
#include "module/framework/native_host.h"

namespace host {

class ModuleHost {
 public:
  // The name of the scene object that carries the bridge component.
  static constexpr const char* kBridgeObjectName = "kyNative";
  static constexpr const char* kSchedulerObjectName = "ky_update";

  // Throws engine::InvalidOperationException while another ModuleHost exists.
  explicit ModuleHost(std::shared_ptr<kyFramework::NativeHost> outgoing);
  ~ModuleHost();
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  // Hands a host message to the bridge. False, with an engine error line, when it is refused
  // (not a JSON object with a text "key") or no bridge is live. Never throws.
  bool SendToGame(const std::string& json) noexcept;
  // Runs one frame. A failure that leaves the frame is written to the engine log. Never throws.
  void step(float deltaTime) noexcept;
  // The screen the game draws for; sizes below 1 are refused into the log.
  void setScreenSize(int width, int height) noexcept;
  // Draws the game view; false (with the reason in the log) when nothing can be drawn.
  bool draw() noexcept;
  bool saveScreenshot(const std::string& path) noexcept;
  bool inStep() const { return inStep_; }

  engine::Player& player() { return *player_; }
  static ModuleHost* current();

 private:
  std::unique_ptr<engine::Player> player_;
  std::shared_ptr<kyFramework::NativeHost> outgoing_;
  bool inStep_ = false;
};

}  // namespace host
