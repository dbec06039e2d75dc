/*
 * Turns plain C calls into work on one host::ModuleHost and keeps C++ exceptions from the guarded
 * calls inside. Creation installs the log, checks and applies the process settings, builds the
 * module and then records the handle in a registry. Frame, drawing and content calls pass through
 * usable(), which tests registry and thread before the handle is followed; sending a message and
 * setting the callback hold the registry lock instead, so they work from other threads. Content
 * address, signature key and game state are process-wide statics, which is why destroying the
 * module also resets them.
 */
#include "gamemodule/gamemodule.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/content/builtin_text.h"
#include "engine/content/content_service.h"
#include "engine/core/debug.h"
#include "engine/crypto/signature.h"
#include "engine/image/image_limits.h"
#include "engine/net/web_service.h"
#include "engine/platform/device_info.h"
#include "host/callback_host.h"
#include "host/host_log.h"
#include "host/module_host.h"
#include "host/process_settings.h"
#include "module/content/texture_manage.h"
#include "module/content/version_manager.h"
#include "module/shell/game_start_watch.h"
#include "scripting/manager/app_domain_manager.h"
#include "scripting/runtime/facade_location.h"
#include "scripting/runtime/mono_runtime.h"
#include "scripting/runtime/script_time_limit.h"

namespace {

// Uses the non-throwing overload and falls back to the text as given. Normalising is purely
// textual and resolves no symbolic links: with the working directory /srv/app, "../data/./x"
// becomes /srv/data/x. An absolute result keeps its meaning if the working directory changes
// later.
std::string absolutePath(const char* path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  return error ? std::string(path) : absolute.lexically_normal().string();
}

// Null and "" both count as not given; the null test must come first, as the second test reads a
// character.
bool given(const char* text) { return text && *text; }

// The built-in resources' folder when the settings name none: "resources" beside the facade
// named, or else beside the first of the facade's usual places that has one.
std::filesystem::path defaultResourceFolder(const gamemodule_settings& settings) {
  // Order decides the result: a facade named in the settings is tried before the usual places. For
  // /opt/m/facade.dll the folder tested is /opt/m/resources.
  std::vector<std::filesystem::path> facades;
  if (given(settings.facade_path)) facades.emplace_back(absolutePath(settings.facade_path));
  for (auto& candidate : scripting::facadeCandidates()) facades.push_back(std::move(candidate));
  for (const auto& facade : facades) {
    std::error_code error;
    const auto folder = facade.parent_path() / "resources";
    // With an error code a missing or unreadable folder yields false instead of throwing, so the
    // search moves on to the next candidate.
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return {};
}

}  // namespace

// The value checks stand before the first assignment, so a value refused there leaves the process
// settings as they were. A new check belongs in that upper part too.
bool host::applyProcessSettings(const gamemodule_settings& settings) {
  if (settings.audio_output != GAMEMODULE_AUDIO_NULL && settings.audio_output != GAMEMODULE_AUDIO_DEVICE) {
    engine::Debug::LogError("gamemodule_create_with: unknown audio output " + std::to_string(settings.audio_output));
    return false;
  }
  // The range test relies on INFO being the lowest level and NONE the highest.
  if (settings.log_level < GAMEMODULE_LOG_INFO || settings.log_level > GAMEMODULE_LOG_NONE) {
    engine::Debug::LogError("gamemodule_create_with: unknown log level " + std::to_string(settings.log_level));
    return false;
  }
  // Not treated as a C truth value: 2 is refused rather than read as "on".
  if (settings.allow_native_imports != 0 && settings.allow_native_imports != 1) {
    engine::Debug::LogError("gamemodule_create_with: allow_native_imports is 0 or 1, not " +
                            std::to_string(settings.allow_native_imports));
    return false;
  }
  // The braced list needs pairs of one type, so both limits must keep the same integer type for
  // this loop to compile.
  for (auto [name, bytes] : {std::pair{"max_image_decoded_bytes", settings.max_image_decoded_bytes},
                             std::pair{"max_texture_bytes", settings.max_texture_bytes}}) {
    // Zero is refused as well; it does not stand for "no limit" here.
    if (bytes < 1) {
      engine::Debug::LogError(std::string("gamemodule_create_with: ") + name + " is at least 1, not " +
                              std::to_string(bytes));
      return false;
    }
  }
  // NaN needs its own test because NaN < 0.0 is false and would pass. Zero is accepted.
  if (std::isnan(settings.script_time_limit) || settings.script_time_limit < 0.0) {
    engine::Debug::LogError("gamemodule_create_with: the script time limit must be 0 or a positive number of seconds");
    return false;
  }
  if (given(settings.facade_path)) {
    try {
      // This step can still refuse the settings by throwing, so it precedes the assignments below.
      scripting::MonoRuntime::setFacadePath(absolutePath(settings.facade_path));
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("gamemodule_create_with: ") + e.what());
      return false;
    }
  }
  if (given(settings.content_root) || given(settings.persistent_data_path)) {
    // Reads the current info, replaces just the paths given and writes the whole back, so the
    // other device fields survive.
    engine::DeviceInfo device = engine::Device::info();
    if (given(settings.content_root)) device.streamingAssetsPath = absolutePath(settings.content_root);
    if (given(settings.persistent_data_path)) device.persistentDataPath = absolutePath(settings.persistent_data_path);
    engine::Device::setInfo(device);
  }
  // Starts from the present defaults so that audio fields other than the output keep their values.
  engine::AudioSettings audio = engine::AudioSystem::DefaultSettings();
  audio.output = settings.audio_output == GAMEMODULE_AUDIO_DEVICE ? engine::AudioSettings::Output::Device
                                                                  : engine::AudioSettings::Output::Null;
  engine::AudioSystem::SetDefaultSettings(audio);
  Manager::AppDomainManager::AllowNativeImports = settings.allow_native_imports == 1;
  // The same byte limit is held in two places, here and in the engine call below; change them
  // together.
  TextureManage::imageLimits.maxDecodedBytes = settings.max_image_decoded_bytes;
  engine::SetDecodedImageByteLimit(settings.max_image_decoded_bytes);
  engine::ContentService::SetTextureMemoryLimit(settings.max_texture_bytes);
  scripting::ScriptTimeLimit::setSeconds(settings.script_time_limit);
  engine::BuiltinText::SetFolder(given(settings.builtin_resources)
                                     ? std::filesystem::path(absolutePath(settings.builtin_resources))
                                     : defaultResourceFolder(settings));
  return true;
}

// What the opaque C handle points to. It owns the module and the log, and shares the outgoing
// channel with the module and the content state with a running update.
struct gamemodule {
  std::shared_ptr<host::CallbackHost> outgoing = std::make_shared<host::CallbackHost>();
  std::unique_ptr<host::ModuleHost> module;
  // The last content update, as its progress reports left it.
  struct ContentState {
    int state = GAMEMODULE_CONTENT_IDLE;
    float done = 0.0f;
    float total = 0.0f;
  };
  // Shared because the progress callback holds its own reference: a report can then write its
  // state without depending on the handle's lifetime.
  std::shared_ptr<ContentState> content = std::make_shared<ContentState>();
  // The last reason handed out by gamemodule_game_state.
  std::string gameFailure;
  // The host's log callback while the module lives.
  std::unique_ptr<host::HostLog> log;

  // The module's tear-down still logs to the host.
  ~gamemodule() {
    // Members are destroyed in reverse order of declaration, which would end the log before the
    // module. Resetting by hand reverses that.
    module.reset();
    log.reset();
  }
};

namespace {

// The modules made and not yet destroyed. Every call checks its handle here first, so that a
// destroyed or made-up handle is refused instead of being used.
std::mutex registryMutex;
// Callers must hold registryMutex while they use the returned reference. The set does not own the
// modules; it stores addresses only.
std::unordered_set<const gamemodule*>& registry() {
  static std::unordered_set<const gamemodule*> live;
  return live;
}

// Compares the address without following it, so a pointer to freed memory can be asked about. It
// takes registryMutex itself and must not be called with that lock held.
bool registered(const gamemodule* module) {
  std::lock_guard lock(registryMutex);
  return module && registry().count(module) > 0;
}

// The module behind a handle when the call may use it now: a live handle, on the module's
// own thread. Null otherwise, with an error line naming the call (none for a null handle).
gamemodule* usable(gamemodule* module, const char* call) {
  if (!module) return nullptr;
  if (!registered(module)) {
    engine::Debug::LogError(std::string(call) + ": refused a handle that is not a live module");
    return nullptr;
  }
  // Reached only for a registered handle, since this is the first point where the pointer is
  // followed.
  return module->module->onOwnThread(call) ? module : nullptr;
}

}  // namespace

extern "C" {

int gamemodule_version(void) { return GAMEMODULE_VERSION; }

const char* gamemodule_version_text(void) { return GAMEMODULE_VERSION_TEXT; }

gamemodule_settings gamemodule_default_settings(void) {
  // Zero-initialising leaves the path and callback pointers null, which later counts as not given,
  // and keeps the echo to stderr off.
  gamemodule_settings settings{};
  settings.size = sizeof(gamemodule_settings);
  settings.audio_output = GAMEMODULE_AUDIO_NULL;
  settings.log_level = GAMEMODULE_LOG_INFO;
  settings.allow_native_imports = 0;
  settings.max_image_decoded_bytes = engine::ImageLimits{}.maxDecodedBytes;
  settings.max_texture_bytes = engine::ContentService::kDefaultTextureMemoryLimit;
  settings.script_time_limit = scripting::ScriptTimeLimit::kDefaultSeconds;
  return settings;
}

gamemodule* gamemodule_create_with(const gamemodule_settings* given_settings) {
  if (host::ModuleHost::current()) {
    engine::Debug::LogError("gamemodule_create: a module is already running in this process");
    return nullptr;
  }
  // Tested before the struct is copied: a caller built with another layout would have its fields
  // read from the wrong offsets.
  if (given_settings && given_settings->size != sizeof(gamemodule_settings)) {
    engine::Debug::LogError("gamemodule_create_with: the settings' size " + std::to_string(given_settings->size) +
                            " is not this library's (" + std::to_string(sizeof(gamemodule_settings)) +
                            "); fill them with gamemodule_default_settings()");
    return nullptr;
  }
  const gamemodule_settings settings = given_settings ? *given_settings : gamemodule_default_settings();
  try {
    auto created = std::make_unique<gamemodule>();
    // The log first, so that a refused setting or a failed start reaches the host.
    engine::Debug::SetEcho(settings.log_to_stderr != 0);
    if (settings.log_callback)
      created->log = std::make_unique<host::HostLog>(settings.log_callback, settings.log_user, settings.log_level);
    // Returning here lets the unique_ptr delete the half-made handle, its log included; it was
    // never registered.
    if (!host::applyProcessSettings(settings)) return nullptr;
    // No callback can be set before the handle is returned, so a message sent out during this
    // construction meets CallbackHost's exception.
    created->module = std::make_unique<host::ModuleHost>(created->outgoing);
    // Registered last, when the module pointer is filled in. If the insertion throws, the
    // unique_ptr still owns the handle and frees it.
    std::lock_guard lock(registryMutex);
    registry().insert(created.get());
    return created.release();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("gamemodule_create: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("gamemodule_create failed");
  }
  return nullptr;
}

gamemodule* gamemodule_create(void) { return gamemodule_create_with(nullptr); }

void gamemodule_set_message_callback(gamemodule* module, gamemodule_message_fn callback, void* user) {
  // The callback is guarded by its own lock: any thread may change it.
  std::lock_guard lock(registryMutex);
  // Looks in the set directly because registered() would lock the same mutex a second time. Lookup
  // and use share one lock, so the handle cannot be unregistered in between.
  if (module && registry().count(module)) module->outgoing->setCallback(callback, user);
}

int gamemodule_send_to_game(gamemodule* module, const char* json) {
  if (!module || !json) return 0;
  try {
    // Held while the message is handed over: a destroy on the module's thread waits for it.
    std::lock_guard lock(registryMutex);
    if (!registry().count(module)) {
      engine::Debug::LogError("gamemodule_send_to_game: refused a handle that is not a live module");
      return 0;
    }
    return module->module->SendToGame(json) ? 1 : 0;
  } catch (...) {
    // Only a failed allocation of the text can land here.
    engine::Debug::LogError("gamemodule_send_to_game failed");
    return 0;
  }
}

void gamemodule_step(gamemodule* module, float delta_time) {
  if (usable(module, "gamemodule_step")) module->module->step(delta_time);
}

void gamemodule_set_screen_size(gamemodule* module, int width, int height) {
  if (usable(module, "gamemodule_set_screen_size")) module->module->setScreenSize(width, height);
}

// The && chain is evaluated before the ?:, so a refused handle gives 0 and draw() is not called.
int gamemodule_draw(gamemodule* module) { return usable(module, "gamemodule_draw") && module->module->draw() ? 1 : 0; }

int gamemodule_save_screenshot(gamemodule* module, const char* path) {
  return usable(module, "gamemodule_save_screenshot") && path && module->module->saveScreenshot(path) ? 1 : 0;
}

void gamemodule_destroy(gamemodule* module) {
  if (!usable(module, "gamemodule_destroy")) return;
  // Deleting now would destroy objects whose methods are still on the call stack.
  if (module->module->inStep()) {
    engine::Debug::LogError("gamemodule_destroy: refused from inside the module's own frame");
    return;
  }
  try {
    {
      // Unregistering first waits for a send in progress and makes later ones fail the lookup. The
      // lock ends with this block, so the tear-down below does not run under it.
      std::lock_guard lock(registryMutex);
      registry().erase(module);
    }
    delete module;
    // The content settings and the game's state belong to the module that was given them.
    Manager::GameStartWatch::reset();
    Manager::VersionManager::hot_url.clear();
    Manager::VersionManager::signatureKey.reset();
  } catch (...) {
    engine::Debug::LogError("gamemodule_destroy failed");
  }
}

void gamemodule_set_content_server(gamemodule* module, const char* base_url) {
  if (!usable(module, "gamemodule_set_content_server")) return;
  // Null is stored as an empty string, the value gamemodule_update_content reads as "no server".
  Manager::VersionManager::hot_url = base_url ? base_url : "";
}

int gamemodule_set_content_key(gamemodule* module, const char* public_key) {
  if (!usable(module, "gamemodule_set_content_key")) return 0;
  if (!public_key || !*public_key) {
    // Removing the key counts as success, hence 1.
    Manager::VersionManager::signatureKey.reset();
    return 1;
  }
  // Parsed into a local first, so a bad text leaves the earlier key in force.
  auto key = engine::SignatureKey::FromBase64(public_key);
  if (!key) {
    engine::Debug::LogError("gamemodule_set_content_key: not the Base64 text of an Ed25519 public key");
    return 0;
  }
  Manager::VersionManager::signatureKey = std::move(key);
  return 1;
}

void gamemodule_set_trusted_roots(gamemodule* module, const char* pem_file) {
  if (!usable(module, "gamemodule_set_trusted_roots")) return;
  module->module->player().service<engine::WebService>().setTrustedRoots(pem_file ? pem_file : "");
}

int gamemodule_update_content(gamemodule* module) {
  if (!usable(module, "gamemodule_update_content")) return 0;
  auto& versions = Manager::VersionManager::Instance();
  if (Manager::VersionManager::hot_url.empty()) {
    engine::Debug::LogError("gamemodule_update_content: no content server is set");
    return 0;
  }
  if (versions.updateRunning() || module->content->state == GAMEMODULE_CONTENT_RUNNING) return 0;
  try {
    // The state becomes RUNNING before the update starts; set afterwards, it could overwrite a
    // report delivered during the call.
    auto content = module->content;
    *content = {GAMEMODULE_CONTENT_RUNNING, 0.0f, 0.0f};
    // The shape of the report carries its meaning: no value is up to date, an empty list failed,
    // one element updated, two or more are progress. {512, 2048} sets done to 512 and total to
    // 2048 and leaves the state RUNNING. The missing value must be tested first, before progress
    // is dereferenced.
    versions.UpdateContent([content](const Manager::VersionManager::Progress& progress) {
      if (!progress) {
        content->state = GAMEMODULE_CONTENT_UP_TO_DATE;
      } else if (progress->empty()) {
        content->state = GAMEMODULE_CONTENT_FAILED;
      } else if (progress->size() == 1) {
        content->state = GAMEMODULE_CONTENT_UPDATED;
      } else {
        content->done = (*progress)[0];
        content->total = (*progress)[1];
      }
    });
    return 1;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("gamemodule_update_content: ") + e.what());
    // Without this the state would stay RUNNING and block the next attempt.
    module->content->state = GAMEMODULE_CONTENT_FAILED;
    return 0;
  }
}

int gamemodule_content_state(gamemodule* module, float* done, float* total) {
  if (!usable(module, "gamemodule_content_state")) return GAMEMODULE_CONTENT_IDLE;
  // The figures are those of the last progress report; finishing changes the state but not them. A
  // refused handle leaves both outputs unwritten.
  if (done) *done = module->content->done;
  if (total) *total = module->content->total;
  return module->content->state;
}

int gamemodule_game_state(gamemodule* module, const char** reason) {
  // Cleared up front so that the early returns leave null behind.
  if (reason) *reason = nullptr;
  if (!module) return GAMEMODULE_GAME_NONE;
  using Stage = Manager::GameStartWatch::Stage;
  switch (Manager::GameStartWatch::stage()) {
    case Stage::None:
      return GAMEMODULE_GAME_NONE;
    case Stage::Starting:
      return GAMEMODULE_GAME_STARTING;
    case Stage::Running:
      return GAMEMODULE_GAME_RUNNING;
    case Stage::Failed:
      break;
  }
  try {
    // Copied into the handle so that the pointer outlives changes to the watch's own text; the
    // next query of a failed game overwrites it.
    module->gameFailure = Manager::GameStartWatch::reason();
    if (reason) *reason = module->gameFailure.c_str();
  } catch (...) {
    // Only a failed allocation of the text can land here: the state stands without it.
  }
  return GAMEMODULE_GAME_FAILED;
}

}  // extern "C"
