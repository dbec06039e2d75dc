#pragma once
// One running module as a host drives it: the engine player, the start scene that carries
// the scheduler and the bridge, and the far end that receives the outgoing messages. The C
// ABI and the JNI entry points are thin wrappers of this class. The module's state is
// process-wide, so one ModuleHost exists at a time.
//
// Threads: the module belongs to the thread that made it, which runs its frames. Only
// SendToGame may be called from any other thread (a device host's UI thread): such messages
// wait in an inbox and reach the bridge at the start of the next frame, in the order they
// were sent. Every other call from another thread is refused with an engine error line.

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/player.h"
#include "module/framework/host_message.h"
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
  // (not a JSON object with a text "key", nested too deep) or no bridge is live. From
  // another thread the message is read at once and queued for the next frame (true when
  // queued; a missing bridge is then reported when the frame takes it). Never throws.
  bool SendToGame(const std::string& json) noexcept;
  // Runs one frame. A failure that leaves the frame is written to the engine log. Refused,
  // with an error line, for a frame time that is negative or not finite, from inside the
  // module's own frame, and from another thread. Never throws.
  void step(float deltaTime) noexcept;
  // The screen the game draws for; sizes below 1 are refused into the log.
  void setScreenSize(int width, int height) noexcept;
  // Draws the game view; false (with the reason in the log) when nothing can be drawn.
  bool draw() noexcept;
  bool saveScreenshot(const std::string& path) noexcept;
  // True while a frame runs, through every call it makes.
  bool inStep() const { return stepDepth_ > 0; }
  // True on the thread the module belongs to; otherwise false, with an error line naming
  // the refused call.
  bool onOwnThread(const char* call) const;

  engine::Player& player() { return *player_; }
  static ModuleHost* current();

 private:
  std::unique_ptr<engine::Player> player_;
  // Hands the messages other threads sent to the bridge, oldest first.
  void takeInbox();

  std::shared_ptr<kyFramework::NativeHost> outgoing_;
  std::thread::id owner_ = std::this_thread::get_id();
  int stepDepth_ = 0;
  std::mutex inboxMutex_;
  std::vector<std::shared_ptr<const kyFramework::Json>> inbox_;
};

}  // namespace host
