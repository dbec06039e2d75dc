#pragma once
// The create-time settings that belong to the process rather than to one module (content and
// data roots, the facade, the audio output, whether games may call native libraries, the
// image and texture memory limits), checked and applied before a module is made.
// Shared by the C interface and the JNI entry points; defined with the C interface.

#include "gamemodule/gamemodule.h"

namespace host {

// Applies the settings; false (with the reason in the log) when one is refused, in which case
// nothing that could be refused first has been applied.
bool applyProcessSettings(const gamemodule_settings& settings);

}  // namespace host
