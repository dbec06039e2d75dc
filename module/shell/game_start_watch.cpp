/*
 * Keeps one process-wide record of how the current game start is going, with every read and write
 * under the same mutex. The stage moves from None to Starting, then to Running or Failed.
 */
#include "module/shell/game_start_watch.h"

#include <mutex>

namespace Manager {
namespace {

struct WatchState {
  std::mutex mutex;
  GameStartWatch::Stage stage = GameStartWatch::Stage::None;
  std::string reason;
};

WatchState& state() {
  // Built on first use, which C++ makes thread-safe, so no caller can meet an unconstructed mutex.
  static WatchState s;
  return s;
}

}  // namespace

GameStartWatch::Stage GameStartWatch::stage() {
  std::lock_guard lock(state().mutex);
  return state().stage;
}

std::string GameStartWatch::reason() {
  std::lock_guard lock(state().mutex);
  return state().reason;
}

void GameStartWatch::starting() {
  std::lock_guard lock(state().mutex);
  state().stage = Stage::Starting;
  state().reason.clear();
}

void GameStartWatch::running() {
  std::lock_guard lock(state().mutex);
  // A call that comes after fail() or reset() changes nothing.
  if (state().stage == Stage::Starting) state().stage = Stage::Running;
}

void GameStartWatch::fail(const std::string& reason) {
  std::lock_guard lock(state().mutex);
  if (state().stage == Stage::Failed || state().stage == Stage::None) return;
  state().stage = Stage::Failed;
  state().reason = reason;
}

void GameStartWatch::reset() {
  std::lock_guard lock(state().mutex);
  state().stage = Stage::None;
  state().reason.clear();
}

}  // namespace Manager
