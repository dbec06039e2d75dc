/*
 * Keeps one process-wide keyboard report behind a mutex: setState replaces it whole and state
 * returns a copy, so a reader on another thread sees one complete report.
 */
#include "engine/platform/soft_keyboard.h"

#include <mutex>

namespace engine {
namespace {

std::mutex& stateMutex() {
  static std::mutex mutex;
  return mutex;
}

SoftKeyboardState& current() {
  static SoftKeyboardState state;
  return state;
}

}  // namespace

SoftKeyboardState SoftKeyboard::state() {
  std::lock_guard lock(stateMutex());
  return current();
}

void SoftKeyboard::setState(const SoftKeyboardState& state) {
  std::lock_guard lock(stateMutex());
  current() = state;
}

void SoftKeyboard::reset() { setState({}); }

}  // namespace engine
