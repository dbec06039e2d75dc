#ifndef GAMEMODULE_EXPORT_H
#define GAMEMODULE_EXPORT_H
/* The mark of what libgamemodule.so exports. The library is built with every other symbol
 * hidden, so that a host linking it sees the C interface and the JNI entry points only. */

#if defined(__GNUC__) || defined(__clang__)
#define GAMEMODULE_API __attribute__((visibility("default")))
#else
#define GAMEMODULE_API
#endif

#endif
