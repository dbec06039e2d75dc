// gamehost: a desktop host program. It embeds the module through its C interface the way an
// app does: it makes the module, prints every message the module sends ("<-") and what it
// sends itself ("->", credentials masked), sends "gameinit" for each game in turn, runs its
// frames in real time or with a fixed frame time, sends "unload", lets the tear-down finish,
// and ends the module before it exits. It answers the module's "sysInfo" request and, given a
// gRPC server, its "grpc" requests, the way a device host does.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/realtime_runner.h"
#include "engine/platform/device_info.h"
#include "engine/platform/permissions.h"
#include "host/c_abi.h"
#include "host/gamehost/game_window.h"
#include "host/gamehost/gamehost_options.h"
#include "host/gamehost/host_channels.h"
#include "module/shell/credential_mask.h"

namespace {

using Json = nlohmann::ordered_json;

void printMessage(void* user, const char* key, const char* method, const char* const* names,
                  const char* const* values, size_t count) {
  gamehost::HostChannels::Entries entries;
  for (size_t i = 0; i < count; ++i) entries.emplace_back(names[i], values[i]);
  std::string line = std::string("<- ") + key + " " + method;
  for (size_t i = 0; i < count; ++i) {
    std::string value = values[i];
    // Multi-line values (the memory report) continue indented.
    for (std::size_t at = value.find('\n'); at != std::string::npos; at = value.find('\n', at + 1))
      value.insert(at + 1, "     ");
    while (!value.empty() && (value.back() == ' ' || value.back() == '\n')) value.pop_back();
    line += std::string(i == 0 ? "  " : ", ") + names[i] + ": " + value;
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  static_cast<gamehost::HostChannels*>(user)->onMessage(key, method, entries);
}

class Session {
 public:
  Session(gamemodule* module, const gamehost::Options& options, gamehost::HostChannels& channels,
          gamehost::GameWindow* window)
      : module_(module), options_(options), channels_(channels), window_(window) {}

  // The answers of the host's channels go to the module between frames, as a device host's do.
  void answer() {
    for (const auto& json : channels_.takeAnswers()) send(json);
  }

  // After each frame of the first game: the window shows it, the screenshot is taken after
  // the frame asked for.
  void afterFrame() {
    ++frame_;
    const bool shotNow = options_.screenshot && !shotTaken_ && options_.screenshotFrame == frame_;
    if (window_ || shotNow) {
      if (!gamemodule_draw(module_)) return;
      if (window_ && !window_->present()) closed_ = true;
    }
    if (shotNow) screenshot();
  }

  // The screenshot of the last frame when none was taken yet.
  void finishFirstGame() {
    if (options_.screenshot && !shotTaken_) {
      if (!window_ && !gamemodule_draw(module_)) {
        failed_ = true;
        return;
      }
      screenshot();
    }
    counting_ = false;
  }

  bool failed() const { return failed_; }

  bool send(const std::string& json) {
    // What is printed is a log too: credentials in it are masked as the module masks them.
    Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    std::printf("-> %s\n", parsed.is_discarded() ? json.c_str() : Manager::maskedJsonText(parsed).c_str());
    std::fflush(stdout);
    if (gamemodule_send_to_game(module_, json.c_str())) return true;
    std::printf("   (refused)\n");
    return false;
  }

  // Runs frames until `seconds` of game time have passed.
  void run(float seconds) {
    engine::RealtimeRunnerOptions runnerOptions;
    runnerOptions.framesPerSecond = options_.framesPerSecond;
    runnerOptions.fixedStep = options_.fixedStep;
    float elapsed = 0.0f;
    engine::RealtimeRunner runner(
        [&](float dt) {
          answer();
          gamemodule_step(module_, dt);
          elapsed += dt;
          if (counting_ || window_) afterFrame();
        },
        runnerOptions);
    runner.run([&] { return elapsed < seconds && !closed_; });
  }

  // Runs frames until the content update ends; false when it failed.
  bool updateContent() {
    std::printf("== content update from %s\n", options_.contentServer.c_str());
    if (!gamemodule_update_content(module_)) {
      std::printf("== content update refused\n");
      return false;
    }
    float done = 0.0f, total = 0.0f, shown = -1.0f;
    int state = GAMEMODULE_CONTENT_RUNNING;
    engine::RealtimeRunnerOptions runnerOptions;
    runnerOptions.framesPerSecond = options_.framesPerSecond;
    runnerOptions.fixedStep = options_.fixedStep;
    engine::RealtimeRunner runner(
        [&](float dt) {
          gamemodule_step(module_, dt);
          state = gamemodule_content_state(module_, &done, &total);
          if (state == GAMEMODULE_CONTENT_RUNNING && total > 0.0f && done != shown) {
            shown = done;
            std::printf("== content %.1f of %.1f KB\n", double(done), double(total));
          }
        },
        runnerOptions);
    runner.run([&] { return state == GAMEMODULE_CONTENT_RUNNING; });
    const char* outcome = state == GAMEMODULE_CONTENT_UPDATED      ? "updated"
                          : state == GAMEMODULE_CONTENT_UP_TO_DATE ? "up to date"
                                                                   : "failed (see the log)";
    std::printf("== content %s\n", outcome);
    std::fflush(stdout);
    return state == GAMEMODULE_CONTENT_UPDATED || state == GAMEMODULE_CONTENT_UP_TO_DATE;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      answer();
      gamemodule_step(module_, 1.0f / options_.framesPerSecond);
    }
  }

  Json gameinit(const std::string& game) const {
    Json message = {{"key", "gamemgr"}, {"method", "gameinit"}, {"userid", options_.userId}};
    if (!options_.gameType.empty()) message["gameType"] = options_.gameType;
    if (!options_.gameVersion.empty()) message["gameVersion"] = options_.gameVersion;
    if (options_.gameNames) {
      message["game"] = game;
    } else {
      std::error_code error;
      auto absolute = std::filesystem::absolute(game, error);
      message["path"] = error ? game : absolute.lexically_normal().string();
    }
    if (options_.screenHeight) message["bscreen_height"] = *options_.screenHeight;
    return message;
  }

 private:
  void screenshot() {
    shotTaken_ = true;
    std::string error;
    const bool written = window_ ? window_->saveScreenshot(*options_.screenshot, error)
                                 : gamemodule_save_screenshot(module_, options_.screenshot->c_str()) == 1;
    if (written) {
      std::printf("== screenshot %s (frame %d)\n", options_.screenshot->c_str(), frame_);
    } else {
      std::fprintf(stderr, "gamehost: no screenshot written to %s %s\n", options_.screenshot->c_str(), error.c_str());
      failed_ = true;
    }
  }

  gamemodule* module_;
  const gamehost::Options& options_;
  gamehost::HostChannels& channels_;
  gamehost::GameWindow* window_;
  int frame_ = 0;
  bool counting_ = true;
  bool shotTaken_ = false;
  bool closed_ = false;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  auto parsed = gamehost::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help) {
    std::printf("%s", gamehost::usage());
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "gamehost: %s\n%s", parsed.error.c_str(), gamehost::usage());
    return 2;
  }
  const gamehost::Options& options = *parsed.options;
  engine::Debug::SetEcho(options.engineLog);
  if (options.streamingAssets || options.persistentData) {
    engine::DeviceInfo device = engine::Device::info();
    if (options.streamingAssets) device.streamingAssetsPath = *options.streamingAssets;
    if (options.persistentData) device.persistentDataPath = *options.persistentData;
    engine::Device::setInfo(device);
  }

  std::optional<gamehost::HostChannels::GrpcServer> grpcServer;
  if (options.grpcServer)
    grpcServer = gamehost::HostChannels::GrpcServer{*options.grpcServer, *options.grpcDescriptors, options.grpcPlaintext};
  std::unique_ptr<gamehost::HostChannels> channels;
  try {
    channels = std::make_unique<gamehost::HostChannels>(grpcServer);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gamehost: %s\n", e.what());
    return 2;
  }

  auto permissions = std::make_shared<engine::TablePermissionService>();
  for (const auto& [name, answer] : options.permissions) permissions->set(name, answer);
  engine::Permission::SetService(permissions);
  std::unique_ptr<gamehost::GameWindow> window;
  if (options.window) {
    std::string error;
    window = gamehost::GameWindow::open(options.screenWidthPixels > 0 ? options.screenWidthPixels : 1080,
                                        options.screenHeightPixels > 0 ? options.screenHeightPixels : 1920, error);
    if (!window) {
      std::fprintf(stderr, "gamehost: %s\n", error.c_str());
      return 1;
    }
  }

  gamemodule* module = gamemodule_create();
  if (!module) {
    std::fprintf(stderr, "gamehost: the module did not start\n");
    return 1;
  }
  gamemodule_set_message_callback(module, &printMessage, channels.get());
  if (options.screenWidthPixels > 0)
    gamemodule_set_screen_size(module, options.screenWidthPixels, options.screenHeightPixels);
  Session session(module, options, *channels, window.get());
  // The bridge announces itself.
  session.frames(2);

  if (!options.contentServer.empty()) gamemodule_set_content_server(module, options.contentServer.c_str());
  if (!options.trustedRoots.empty()) gamemodule_set_trusted_roots(module, options.trustedRoots.c_str());
  if (!options.contentKey.empty() && !gamemodule_set_content_key(module, options.contentKey.c_str())) {
    std::fprintf(stderr, "gamehost: --content-key is not the Base64 text of an Ed25519 public key\n");
    gamemodule_destroy(module);
    return 2;
  }
  if (options.updateContent && !session.updateContent()) {
    gamemodule_destroy(module);
    std::printf("== done\n");
    return 1;
  }

  bool refused = false;
  for (std::size_t i = 0; i < options.games.size(); ++i) {
    std::printf("== game %zu: %s\n", i + 1, options.games[i].c_str());
    refused |= !session.send(session.gameinit(options.games[i]).dump());
    for (const auto& message : options.sends) refused |= !session.send(message);
    session.run(options.seconds);
    if (i == 0) session.finishFirstGame();
    std::printf("== unload\n");
    refused |= !session.send(R"({"key":"gamemgr","method":"unload"})");
    session.frames(options.settleFrames);
  }

  gamemodule_destroy(module);
  std::printf("== done\n");
  return refused || session.failed() ? 1 : 0;
}
