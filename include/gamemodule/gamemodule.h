#ifndef GAMEMODULE_GAMEMODULE_H
#define GAMEMODULE_GAMEMODULE_H
/* The module's C interface for hosts: make the module, exchange JSON messages with it, run
 * its frames, draw its game view, end it. Texts are NUL-terminated UTF-8. One module runs in
 * a process at a time. No call lets a failure escape: what fails is written to the module's
 * log (see gamemodule_settings.log_callback). Handles are checked on every call: one that was
 * destroyed or never made is refused (and logged), never used.
 * Threads: a module belongs to the thread that made it, which runs its frames. Only
 * gamemodule_send_to_game and gamemodule_set_message_callback may be called from any thread
 * (and the calls marked "Any thread"); every other call from another thread is refused with a
 * line in the log. */

#include <stddef.h>
#include <stdint.h>

#include "gamemodule/export.h"
#include "gamemodule/version.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct gamemodule gamemodule;

/* The version of the running library, as GAMEMODULE_VERSION gives it for the headers.
 * Any thread. Since 0.1.0. */
GAMEMODULE_API int gamemodule_version(void);

/* The version of the running library as a text ("0.1.0"); static storage. Any thread.
 * Since 0.1.0. */
GAMEMODULE_API const char* gamemodule_version_text(void);

/* Levels of the module's log lines. */
enum {
  GAMEMODULE_LOG_INFO = 0,
  GAMEMODULE_LOG_WARNING = 1,
  GAMEMODULE_LOG_ERROR = 2,
  GAMEMODULE_LOG_NONE = 3 /* as a threshold: no line passes */
};

/* Receives one line of the module's log (its own lines and those of the game's scripts):
 * the level (GAMEMODULE_LOG_...), the message and the stack text (empty when the line has
 * none). The texts are valid only during the call. Called on whichever thread logged the
 * line, never two calls at once, and never after gamemodule_destroy has returned. The
 * callback must not call into the module. */
typedef void (*gamemodule_log_fn)(void* user, int level, const char* message, const char* stack);

/* Where the module's audio goes. */
enum {
  GAMEMODULE_AUDIO_NULL = 0,  /* mixed and dropped: nothing is heard */
  GAMEMODULE_AUDIO_DEVICE = 1 /* the machine's sound device; the null output, with a warning
                                 in the log, where the machine has none */
};

/* What the module is made with. Fill it with gamemodule_default_settings() and change what
 * you need: fields added in later versions then keep their defaults. Paths may be relative to
 * the working directory; null or empty means the default given. */
typedef struct gamemodule_settings {
  /* sizeof(gamemodule_settings) as the host was compiled with; set by
   * gamemodule_default_settings(). */
  size_t size;
  /* The shipped content root (read-only). Default: the application's own. */
  const char* content_root;
  /* The writable root of preferences, downloaded content and the game's files. Default: the
   * platform's per-user data folder. */
  const char* persistent_data_path;
  /* The facade assembly the game scripts were compiled against (Facade.dll). Default: the
   * one installed beside the library (<library folder>/gamemodule/Facade.dll). Scripts run
   * in one runtime per process: a later module must name the same file. */
  const char* facade_path;
  /* GAMEMODULE_AUDIO_NULL (the default) or GAMEMODULE_AUDIO_DEVICE. */
  int audio_output;
  /* Receives the log lines at log_level and above; null (the default): no callback. */
  gamemodule_log_fn log_callback;
  void* log_user;
  /* The lowest level passed to log_callback. Default GAMEMODULE_LOG_INFO. */
  int log_level;
  /* Non-zero: every log line is also written to standard error. Default 0. */
  int log_to_stderr;
  /* 1: game-script assemblies that declare calls into native libraries (P/Invoke) are run;
   * 0 (the default): such a game is refused when it starts, as such a call can do anything
   * the process can (see docs/trust_model.md). */
  int allow_native_imports;
  /* The most memory, in bytes, the decoded frames of any one image the module decodes (from
   * the web, a file, a bundle or a script) may take (frames x width x height x 4); a larger
   * one is refused before it is decoded. At least 1. Default 268435456 (256 MiB). */
  int64_t max_image_decoded_bytes;
  /* The most memory, in bytes, the decoded textures of the loaded content bundles may take
   * together (width x height x 4 each), with the textures that bundles unloaded without their
   * objects left alive; a bundle past it is refused when it opens. At least 1. Default
   * 1073741824 (1 GiB). */
  int64_t max_texture_bytes;
  /* How long, in seconds, one call of the frames' thread into the game's scripts may run
   * (GameStart, a frame callback, a delayed call...). A call past it is stopped with an
   * exception in the script, reported to the host, and the game ends as a game that failed
   * to start does (gamemodule_game_state says why); the next game can start. 0: no limit.
   * Default 10. Since 0.1.0. */
  double script_time_limit;
  /* The folder of the module's built-in text resources, one file "<name>.txt" each (such as
   * "emoji.txt", the emoji table of emoji texts), read when a game first asks for one.
   * Default: "resources" in the facade's folder (<library folder>/gamemodule/resources), when
   * it exists. Since 0.1.0. */
  const char* builtin_resources;
} gamemodule_settings;

/* The default settings (see each field). Any thread. Since 0.1.0. */
GAMEMODULE_API gamemodule_settings gamemodule_default_settings(void);

/* Makes the module with its start scene.
 * settings: what it is made with; null for the defaults.
 * Returns the module, or null when a module is already running, the settings are refused (a
 * size the library does not know, an unknown audio output or log level, allow_native_imports
 * other than 0 or 1, a memory limit below 1, a negative or not-a-number script time limit, a
 * facade other than the one the process's script runtime runs with) or the start failed; the
 * reason is in the log (log_callback and log_to_stderr take effect first). Nothing of refused
 * settings is applied. Since 0.1.0. */
GAMEMODULE_API gamemodule* gamemodule_create_with(const gamemodule_settings* settings);

/* gamemodule_create_with(null). Since 0.1.0. */
GAMEMODULE_API gamemodule* gamemodule_create(void);

/* Receives one outgoing message: the channel key, the method name, and the map as `count`
 * names and values in the module's order (count 0 for an empty map; the arrays may then be
 * null). The texts are valid only during the call. Messages may come from other threads
 * than the frames' (the bridge sends on whichever thread the game sends from), and two such
 * calls may overlap. The callback must not destroy the module. */
typedef void (*gamemodule_message_fn)(void* user, const char* key, const char* method, const char* const* names,
                                      const char* const* values, size_t count);

/* Sets the callback for outgoing messages (null stops delivery: sends then fail into the
 * log). Any thread. Since 0.1.0. */
GAMEMODULE_API void gamemodule_set_message_callback(gamemodule* module, gamemodule_message_fn callback, void* user);

/* Hands a JSON message to the bridge.
 * json: a JSON object with a text "key" (the channel) and usually "method".
 * Returns 1 when accepted, 0 when refused (not such an object, nested more than 512 levels
 * deep, or no module). Any thread: a message from another thread than the module's waits for
 * the start of the next frame, and messages keep the order in which they were sent.
 * Since 0.1.0. */
GAMEMODULE_API int gamemodule_send_to_game(gamemodule* module, const char* json);

/* Runs one frame of `delta_time` seconds. A negative or non-finite frame time is refused (no
 * frame runs), and so is a step from inside the module's own frame. Since 0.1.0. */
GAMEMODULE_API void gamemodule_step(gamemodule* module, float delta_time);

/* Sets the screen size in pixels that the game lays out and draws for (both at least 1).
 * Since 0.1.0. */
GAMEMODULE_API void gamemodule_set_screen_size(gamemodule* module, int width, int height);

/* Draws the game view as the last frame left the scene (OpenGL ES 3 on the context current
 * on this thread, else a headless one).
 * Returns 1 when drawn, 0 when nothing can be drawn (why is in the log). Since 0.1.0. */
GAMEMODULE_API int gamemodule_draw(gamemodule* module);

/* Writes the game view of the last draw as a PNG file.
 * Returns 1 when written. Since 0.1.0. */
GAMEMODULE_API int gamemodule_save_screenshot(gamemodule* module, const char* path);

/* How far the game asked for by the last "gameinit" got. */
enum {
  GAMEMODULE_GAME_NONE = 0,     /* no "gameinit" since the module was made */
  GAMEMODULE_GAME_STARTING = 1, /* loading its manifest and code, not yet started */
  GAMEMODULE_GAME_RUNNING = 2,  /* its entry "GameStart" returned */
  GAMEMODULE_GAME_FAILED = -1   /* it did not start, or its script code threw out of its entry */
};

/* The state of the last game (GAMEMODULE_GAME_...). When it failed and `reason` is not
 * null, *reason is set to a text naming the cause (valid until the next call on this module);
 * otherwise to null. Since 0.1.0. */
GAMEMODULE_API int gamemodule_game_state(gamemodule* module, const char** reason);

/* Ends the module and everything it made; refused (and logged) from inside its own frame,
 * nested calls included.
 * Since 0.1.0. */
GAMEMODULE_API void gamemodule_destroy(gamemodule* module);

#ifdef __cplusplus
}
#endif

#include "gamemodule/content.h"

#endif
