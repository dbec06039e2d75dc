#pragma once
// The script call stack at this point, as text: what a native function called from scripts
// reports as "where the script was".

#include <string>

namespace scripting {

// Mono's stack trace of the current thread, without its own leading frames (the stack
// query, the internal-call wrapper and the facade's frames above the script's). Empty
// outside script calls.
std::string scriptStackTrace();

}  // namespace scripting
