#pragma once
// Callbacks the networking clients hold may belong to a game that has ended (its script
// domain is gone) when their answer finally comes: such a call is dropped without a word,
// since no one is left to hear it. Every other failure goes on as before.

#include <utility>

#include "engine/core/exception.h"

namespace kyFramework {

// Runs the call; false when it belonged to an ended game.
template <class Call>
bool unlessGameEnded(Call&& call) {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (const engine::ScriptEndedException&) {
    return false;
  }
}

}  // namespace kyFramework
