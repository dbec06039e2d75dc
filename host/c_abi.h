#ifndef GAMEMODULE_C_ABI_H
#define GAMEMODULE_C_ABI_H
/* The module's C interface for hosts. Texts are NUL-terminated UTF-8. One module runs in a
 * process at a time. No call lets a failure escape: what fails is written to the module's log.
 * Handles are checked on every call: one that was destroyed or never made is refused (and
 * logged), never used.
 * Threads: a module belongs to the thread that made it, which runs its frames. Only
 * gamemodule_send_to_game and gamemodule_set_message_callback may be called from any thread;
 * every other call from another thread is refused with a line in the log. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct gamemodule gamemodule;

/* Receives one outgoing message: the channel key, the method name, and the map as `count`
 * names and values in the module's order (count 0 for an empty map; the arrays may then be
 * null). The texts are valid only during the call. The callback must not destroy the module. */
typedef void (*gamemodule_message_fn)(void* user, const char* key, const char* method,
                                      const char* const* names, const char* const* values,
                                      size_t count);

/* Makes the module with its start scene; null when a module is already running. */
gamemodule* gamemodule_create(void);
/* The callback for outgoing messages (null stops delivery: sends then fail into the log). */
void gamemodule_set_message_callback(gamemodule* module, gamemodule_message_fn callback,
                                     void* user);
/* Hands a JSON message to the bridge: 1 when accepted, 0 when refused (not a JSON object
 * with a text "key", nested more than 512 levels deep, or no module). Any thread: a message
 * from another thread than the module's waits for the start of the next frame, and messages
 * keep the order in which they were sent. */
int gamemodule_send_to_game(gamemodule* module, const char* json);
/* Runs one frame of `delta_time` seconds. A negative or non-finite frame time is refused (no
 * frame runs), and so is a step from inside the module's own frame. */
void gamemodule_step(gamemodule* module, float delta_time);
/* Sets the screen size in pixels that the game lays out and draws for (both at least 1). */
void gamemodule_set_screen_size(gamemodule* module, int width, int height);
/* Draws the game view as the last frame left the scene (OpenGL ES 3 on the context current
 * on this thread, else a headless one): 1 when drawn, 0 when nothing can be drawn (why is in
 * the log). */
int gamemodule_draw(gamemodule* module);
/* Writes the game view of the last draw as a PNG file: 1 when written. */
int gamemodule_save_screenshot(gamemodule* module, const char* path);
/* Ends the module; refused (and logged) from inside its own frame, nested calls included. */
void gamemodule_destroy(gamemodule* module);

/* Content updates. The downloaded content lives under the persistent data path and is
 * brought to the content server's version by gamemodule_update_content. */

/* The content server's base URL (its path ends in "Hot/"); null or empty: none, and no update
 * can run. */
void gamemodule_set_content_server(gamemodule* module, const char* base_url);
/* The public key content version files must be signed with: Base64 of the 32 raw bytes of an
 * Ed25519 key (what "abversion --public-key" prints). With a key, a version file whose
 * signature does not verify is refused before anything it lists is downloaded, and a
 * downloaded one is used at start only when it verifies. Null or empty: no key, the MD5 sums
 * alone are trusted. 1 when taken; 0 for a text that is not such a key (the setting stays). */
int gamemodule_set_content_key(gamemodule* module, const char* public_key);
/* A PEM file of the roots https servers are checked against; null or empty: the system's. */
void gamemodule_set_trusted_roots(gamemodule* module, const char* pem_file);

enum {
  GAMEMODULE_CONTENT_IDLE = 0,       /* no update was started */
  GAMEMODULE_CONTENT_RUNNING = 1,
  GAMEMODULE_CONTENT_UP_TO_DATE = 2, /* nothing needed updating */
  GAMEMODULE_CONTENT_UPDATED = 3,
  GAMEMODULE_CONTENT_FAILED = -1     /* the reason is in the module's log */
};
/* Starts an update of the downloaded content; it runs in the module's frames. 1 when started,
 * 0 when refused (no content server, or an update is running). */
int gamemodule_update_content(gamemodule* module);
/* The state of the last update (GAMEMODULE_CONTENT_...); while it runs, the kilobytes done
 * and in all are written to `done` and `total` when they are not null. */
int gamemodule_content_state(gamemodule* module, float* done, float* total);

/* The game asked for by the last "gameinit": how far it got. */

enum {
  GAMEMODULE_GAME_NONE = 0,     /* no "gameinit" since the module was made */
  GAMEMODULE_GAME_STARTING = 1, /* loading its manifest and code, not yet started */
  GAMEMODULE_GAME_RUNNING = 2,  /* its entry "GameStart" returned */
  GAMEMODULE_GAME_FAILED = -1   /* it did not start, or its script code threw out of its entry */
};
/* The state of the last game (GAMEMODULE_GAME_...). When it failed and `reason` is not
 * null, *reason is set to a text naming the cause (valid until the next call on this module);
 * otherwise to null. */
int gamemodule_game_state(gamemodule* module, const char** reason);

#ifdef __cplusplus
}
#endif

#endif
