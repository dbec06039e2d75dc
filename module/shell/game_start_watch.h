#pragma once
// How the game that the host asked for last is getting on: started, running, or stopped with
// a reason. The shell's stages write it as they pass; a host that must say why a game did not
// start (the desktop host, through the C interface) reads it. The module's own behaviour does
// not depend on it.

#include <string>

namespace Manager {

class GameStartWatch {
 public:
  enum class Stage {
    None,      // no "gameinit" since the module started
    Starting,  // "gameinit" taken: manifest, code, then the entry call
    Running,   // "GameStart" returned
    Failed,    // the game did not start, or its script code threw out of its entry
  };

  static Stage stage();
  // Why it failed; empty unless the stage is Failed.
  static std::string reason();

  // A new start: the stage becomes Starting and an earlier reason goes.
  static void starting();
  static void running();
  // Keeps the first reason of a start (what failed first is the cause); nothing before one.
  static void fail(const std::string& reason);
  // Back to None (a module that ends).
  static void reset();
};

}  // namespace Manager
