#pragma once
// The game-init data and the test-build switch of the game life cycle, kept here until the
// game manager itself is built: the content code reads them (the load-error report).

#include <optional>

#include "module/framework/host_message.h"

namespace Manager {

struct GameManagerState {
  // The host's game-init JSON object, absent before "gameinit".
  static inline std::optional<kyFramework::Json> GameData;
  // The test-build switch (true by default).
  static inline bool TEST = true;
};

}  // namespace Manager
