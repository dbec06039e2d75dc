#ifndef GAMEMODULE_C_ABI_H
#define GAMEMODULE_C_ABI_H
/* The module's C interface for hosts. Texts are NUL-terminated UTF-8. One module runs in a
 * process at a time; every call comes from the thread that runs the frames. No call lets a
 * failure escape: what fails is written to the module's log. */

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
 * with a text "key", or no module). */
int gamemodule_send_to_game(gamemodule* module, const char* json);
/* Runs one frame of `delta_time` seconds. */
void gamemodule_step(gamemodule* module, float delta_time);
/* Ends the module; refused (and logged) from inside its own frame. */
void gamemodule_destroy(gamemodule* module);

#ifdef __cplusplus
}
#endif

#endif
