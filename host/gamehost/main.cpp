// gamehost: a desktop host program. It embeds the module through its C interface the way an
// app does: it makes the module, prints every message the module sends ("<-") and what it
// sends itself ("->", credentials masked), sends "gameinit" for each game in turn, runs its
// frames in real time or with a fixed frame time, sends "unload", lets the tear-down finish,
// and ends the module before it exits. It answers the module's "sysInfo" request and, given a
// gRPC server, its "grpc" requests, the way a device host does. It shows the game's own log
// lines, and when a game does not start or its script code throws out of its entry it says
// why and exits with 1.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/realtime_runner.h"
#include "engine/platform/permissions.h"
#include "gamemodule/gamemodule.h"
#include "host/gamehost/game_window.h"
#include "host/gamehost/gamehost_options.h"
#include "host/gamehost/host_channels.h"
#include "module/shell/credential_mask.h"

namespace {

using Json = nlohmann::ordered_json;

// What --until waits for: the text, and whether a message or log line held it since the
// current game started. Log lines may come from other threads.
struct UntilWatch {
  std::optional<std::string> text;
  std::atomic<bool> seen{false};
  void check(const std::string& line) {
    if (text && line.find(*text) != std::string::npos) seen.store(true);
  }
};

UntilWatch until;
// One line of output at a time, whichever thread writes it.
std::mutex outputMutex;

void printLine(const std::string& text) {
  std::lock_guard lock(outputMutex);
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

void printMessage(void* user, const char* key, const char* method, const char* const* names, const char* const* values,
                  size_t count) {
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
  printLine(line + "\n");
  until.check(line);
  static_cast<gamehost::HostChannels*>(user)->onMessage(key, method, entries);
}

// The game's state as the module reports it; the reason when it failed.
int gameState(gamemodule* module, std::string& reason) {
  const char* text = nullptr;
  const int state = gamemodule_game_state(module, &text);
  reason = text ? text : "";
  return state;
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
    printLine("-> " + (parsed.is_discarded() ? json : Manager::maskedJsonText(parsed)) + "\n");
    if (gamemodule_send_to_game(module_, json.c_str())) return true;
    printLine("   (refused)\n");
    return false;
  }

  // Runs frames until `seconds` of game time have passed, the game failed, or what --until
  // waits for appeared.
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
    std::string reason;
    runner.run([&] {
      return elapsed < seconds && !closed_ && !until.seen.load() &&
             gameState(module_, reason) != GAMEMODULE_GAME_FAILED;
    });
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
  // The log is shown through the view, never echoed raw: the last error line is kept to name
  // the cause when the module itself does not start.
  engine::Debug::SetEcho(false);
  until.text = options.until;
  std::mutex lastErrorMutex;
  std::string lastError;
  engine::Debug::AddHook([&](engine::LogType type, const std::string& message, const std::string& stack) {
    const bool fromScript = engine::Debug::FromScript();
    if (type == engine::LogType::Error) {
      std::lock_guard lock(lastErrorMutex);
      lastError = message.substr(0, message.find('\n'));
    }
    until.check(message);
    const std::string shown = options.log.format(type, fromScript, message, stack);
    if (!shown.empty()) printLine(shown);
  });

  std::optional<gamehost::HostChannels::GrpcServer> grpcServer;
  if (options.grpcServer)
    grpcServer =
        gamehost::HostChannels::GrpcServer{*options.grpcServer, *options.grpcDescriptors, options.grpcPlaintext};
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

  gamemodule_settings settings = gamemodule_default_settings();
  settings.audio_output = options.deviceAudio ? GAMEMODULE_AUDIO_DEVICE : GAMEMODULE_AUDIO_NULL;
  settings.script_time_limit = options.scriptTimeLimit;
  if (options.streamingAssets) settings.content_root = options.streamingAssets->c_str();
  if (options.persistentData) settings.persistent_data_path = options.persistentData->c_str();
  if (options.builtinResources) settings.builtin_resources = options.builtinResources->c_str();
  settings.allow_native_imports = options.allowNativeImports ? 1 : 0;
  if (options.maxImageDecodedBytes) settings.max_image_decoded_bytes = *options.maxImageDecodedBytes;
  if (options.maxTextureBytes) settings.max_texture_bytes = *options.maxTextureBytes;
  gamemodule* module = gamemodule_create_with(&settings);
  if (!module) {
    std::lock_guard lock(lastErrorMutex);
    std::fprintf(stderr, "gamehost: the module did not start%s%s\n", lastError.empty() ? "" : ": ", lastError.c_str());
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
  bool gameFailed = false;
  for (std::size_t i = 0; i < options.games.size() && !gameFailed; ++i) {
    const std::string& game = options.games[i];
    std::printf("== game %zu: %s\n", i + 1, game.c_str());
    // A folder that is not there is said at once; the module would only hear of a missing
    // manifest.
    std::error_code error;
    if (!options.gameNames && !std::filesystem::is_directory(game, error)) {
      std::fprintf(stderr, "gamehost: game %zu did not start: the game folder \"%s\" %s\n", i + 1, game.c_str(),
                   std::filesystem::exists(game, error) ? "is not a folder" : "does not exist");
      gameFailed = true;
      break;
    }
    until.seen.store(false);
    refused |= !session.send(session.gameinit(game).dump());
    for (const auto& message : options.sends) refused |= !session.send(message);
    session.run(options.seconds);
    if (i == 0) session.finishFirstGame();
    std::string reason;
    const int started = gameState(module, reason);
    if (started == GAMEMODULE_GAME_FAILED) {
      std::fprintf(stderr, "gamehost: game %zu did not start: %s\n", i + 1, reason.c_str());
      gameFailed = true;
    } else if (started != GAMEMODULE_GAME_RUNNING) {
      std::fprintf(stderr, "gamehost: game %zu had not started after %g s\n", i + 1, double(options.seconds));
      gameFailed = true;
    } else if (until.text && !until.seen.load()) {
      std::fprintf(stderr, "gamehost: \"%s\" did not appear in game %zu within %g s\n", until.text->c_str(), i + 1,
                   double(options.seconds));
      gameFailed = true;
    }
    std::printf("== unload\n");
    refused |= !session.send(R"({"key":"gamemgr","method":"unload"})");
    session.frames(options.settleFrames);
    // What the game's script code threw out of "GameClear".
    if (started == GAMEMODULE_GAME_RUNNING && gameState(module, reason) == GAMEMODULE_GAME_FAILED) {
      std::fprintf(stderr, "gamehost: game %zu failed: %s\n", i + 1, reason.c_str());
      gameFailed = true;
    }
  }

  gamemodule_destroy(module);
  std::printf("== done\n");
  return refused || gameFailed || session.failed() ? 1 : 0;
}
