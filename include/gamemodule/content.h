#ifndef GAMEMODULE_CONTENT_H
#define GAMEMODULE_CONTENT_H
/* Content updates of the module's C interface. The downloaded content lives under the
 * persistent data path and is brought to the content server's version by
 * gamemodule_update_content, in the module's frames. Calls come from the frames' thread. */

#include "gamemodule/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct gamemodule gamemodule;

/* Sets the content server's base URL (its path ends in "Hot/"); null or empty: none, and no
 * update can run. Since 0.1.0. */
GAMEMODULE_API void gamemodule_set_content_server(gamemodule* module, const char* base_url);

/* Sets the public key content version files must be signed with: Base64 of the 32 raw bytes
 * of an Ed25519 key (what "abversion --public-key" prints). With a key, a version file whose
 * signature does not verify is refused before anything it lists is downloaded, and a
 * downloaded one is used at start only when it verifies. Null or empty: no key, the MD5 sums
 * alone are trusted.
 * Returns 1 when taken; 0 for a text that is not such a key (the setting stays). Since 0.1.0. */
GAMEMODULE_API int gamemodule_set_content_key(gamemodule* module, const char* public_key);

/* Sets a PEM file of the roots https servers are checked against; null or empty: the
 * system's. Since 0.1.0. */
GAMEMODULE_API void gamemodule_set_trusted_roots(gamemodule* module, const char* pem_file);

enum {
  GAMEMODULE_CONTENT_IDLE = 0, /* no update was started */
  GAMEMODULE_CONTENT_RUNNING = 1,
  GAMEMODULE_CONTENT_UP_TO_DATE = 2, /* nothing needed updating */
  GAMEMODULE_CONTENT_UPDATED = 3,
  GAMEMODULE_CONTENT_FAILED = -1 /* the reason is in the module's log */
};

/* Starts an update of the downloaded content; it runs in the module's frames.
 * Returns 1 when started, 0 when refused (no content server, or an update is running).
 * Since 0.1.0. */
GAMEMODULE_API int gamemodule_update_content(gamemodule* module);

/* The state of the last update (GAMEMODULE_CONTENT_...); while it runs, the kilobytes done
 * and in all are written to `done` and `total` when they are not null. Since 0.1.0. */
GAMEMODULE_API int gamemodule_content_state(gamemodule* module, float* done, float* total);

#ifdef __cplusplus
}
#endif

#endif
