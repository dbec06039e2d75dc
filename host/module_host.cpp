/*
 * Runs the one module of the process and ties its process-wide parts (outgoing host, permission
 * service, player, start scene) to one object's life. Messages from the owner thread go straight
 * to the bridge, while those from other threads are parsed, queued under a mutex and handed over
 * by the next frame or the next owner-thread send. Frames, drawing and screenshots check the
 * thread first and turn exceptions into log lines.
 */
#include "host/module_host.h"

#include <atomic>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/platform/permissions.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen_capture.h"
#include "host/game_shell.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/framework/native_android.h"
#include "module/shell/start_scene.h"

namespace host {
namespace {

// Both the lock that keeps a second module out and the pointer current() returns; null means the
// place is free.
std::atomic<ModuleHost*> running{nullptr};

}  // namespace

ModuleHost::ModuleHost(std::shared_ptr<kyFramework::NativeHost> outgoing) : outgoing_(std::move(outgoing)) {
  ModuleHost* expected = nullptr;
  // Claims the place in one atomic step, so of two threads making a module at once one gets it. It
  // stands outside the try: the catch below would otherwise clear the claim of the module already
  // running.
  if (!running.compare_exchange_strong(expected, this))
    throw engine::InvalidOperationException("A module is already running in this process");
  try {
    kyFramework::native_android::SetHost(outgoing_);
    // A host that answers permissions answers the module's; another leaves the service as
    // it stands (the desktop host sets one from its settings).
    if (auto permissions = std::dynamic_pointer_cast<engine::PermissionService>(outgoing_))
      engine::Permission::SetService(permissions);
    player_ = std::make_unique<engine::Player>();
    WireGameShell();
    StartScene::Open();
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the steps are undone here. The
    // claim is given up last, when the process-wide parts are free for another module.
    player_.reset();
    kyFramework::native_android::SetHost(nullptr);
    if (std::dynamic_pointer_cast<engine::PermissionService>(outgoing_)) engine::Permission::SetService(nullptr);
    running.store(nullptr);
    throw;
  }
}

ModuleHost::~ModuleHost() {
  // The player ends first, while the outgoing host and permission service are still set for
  // whatever its teardown calls.
  player_.reset();
  // Listeners may hold on to what the ended module made; a new module registers its own.
  kyFramework::kyNative::Clear();
  // Compared before clearing, so a host that someone else has set since stays in place; the
  // permission service below is treated the same way.
  if (kyFramework::native_android::Host() == outgoing_) kyFramework::native_android::SetHost(nullptr);
  if (auto permissions = std::dynamic_pointer_cast<engine::PermissionService>(outgoing_);
      permissions && engine::Permission::Service() == permissions)
    engine::Permission::SetService(nullptr);
  running.store(nullptr);
}

ModuleHost* ModuleHost::current() { return running.load(); }

bool ModuleHost::onOwnThread(const char* call) const {
  if (std::this_thread::get_id() == owner_) return true;
  engine::Debug::LogError(std::string(call) + ": refused from a thread other than the one that made the module");
  return false;
}

bool ModuleHost::SendToGame(const std::string& json) noexcept {
  try {
    auto message = kyFramework::kyNative::ParseHostMessage(json);
    if (!message) return false;
    // The parse above has already run on the sender's thread, so a malformed message is refused at
    // once and the inbox holds parsed messages only.
    if (std::this_thread::get_id() != owner_) {
      std::lock_guard lock(inboxMutex_);
      inbox_.push_back(std::move(message));
      return true;
    }
    // What other threads sent before this one goes first.
    takeInbox();
    kyFramework::kyNative* bridge = kyFramework::kyNative::ins.tryGet();
    if (!bridge) {
      engine::Debug::LogError("[Native] no bridge is live; the host message is dropped");
      return false;
    }
    return bridge->SendToGame(std::move(message));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[Native] a host message failed: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("[Native] a host message failed");
  }
  return false;
}

void ModuleHost::takeInbox() {
  std::vector<std::shared_ptr<const kyFramework::Json>> waiting;
  {
    std::lock_guard lock(inboxMutex_);
    // Swapping empties the inbox under a short lock. The bridge then runs without the mutex, so a
    // handler that calls SendToGame, which comes back here, does not deadlock.
    waiting.swap(inbox_);
  }
  for (auto& message : waiting) {
    // Looked up again for each message, as handling the previous one may have changed which bridge
    // is live.
    kyFramework::kyNative* bridge = kyFramework::kyNative::ins.tryGet();
    if (!bridge) {
      engine::Debug::LogError("[Native] no bridge is live; the host message is dropped");
      continue;
    }
    bridge->SendToGame(std::move(message));
  }
}

void ModuleHost::step(float deltaTime) noexcept {
  if (!onOwnThread("step")) return;
  if (inStep()) {
    engine::Debug::LogError("step: refused from inside the module's own frame");
    return;
  }
  // The finite test is needed beside the sign test because NaN < 0 is false. A time of 0 passes
  // and runs a frame.
  if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
    engine::Debug::LogError("step: refused a frame time that is negative or not finite");
    return;
  }
  ++stepDepth_;
  try {
    takeInbox();
    player_->step(deltaTime);
    // The entry's object goes with each game, and a game may have destroyed the scheduler's
    // or the bridge's: the next game needs them all.
    StartScene::ReviveRoots();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogError("A frame ended with an unknown failure");
  }
  // Reached after a failed frame too, since both catches fall through to it; a depth left at 1
  // would make every later step be refused.
  --stepDepth_;
}

void ModuleHost::setScreenSize(int width, int height) noexcept {
  if (!onOwnThread("setScreenSize")) return;
  try {
    engine::Screen::setResolution(width, height);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

bool ModuleHost::draw() noexcept {
  if (!onOwnThread("draw")) return false;
  try {
    engine::FrameRenderer::renderFrame();
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The game view was not drawn: ") + e.what());
    return false;
  }
}

bool ModuleHost::saveScreenshot(const std::string& path) noexcept {
  if (!onOwnThread("saveScreenshot")) return false;
  try {
    // Failure comes in two ways, a false return with its reason in this text or an exception, and
    // both end in a log line and false.
    std::string error;
    if (engine::ScreenCapture::CaptureScreenshot(path, &error)) return true;
    engine::Debug::LogError(error);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("No screenshot: ") + e.what());
  }
  return false;
}

}  // namespace host
