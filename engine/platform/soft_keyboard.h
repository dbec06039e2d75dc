#pragma once
// What the platform tells about its on-screen keyboard, as the window system measures it:
// the player's view and its visible display frame, the soft-input dialog and the height of
// its window, and the main display's system height. A desktop host has no soft keyboard:
// no view and no dialog. Hosts that have one report it with SoftKeyboard::setState.

#include <optional>

namespace engine {

struct SoftKeyboardState {
  // The player's view exists; its visible display frame is the part of the display that the
  // keyboard leaves uncovered.
  bool hasView = false;
  int visibleFrameHeight = 0;
  // The soft-input dialog exists; the height of its window's decor view, when it has one.
  bool hasInputDialog = false;
  std::optional<int> inputWindowHeight;
  // The main display's system height, in pixels.
  int displayHeight = 0;
};

class SoftKeyboard {
 public:
  // The last reported state; none reported gives the desktop's (no view, no dialog).
  static SoftKeyboardState state();
  static void setState(const SoftKeyboardState& state);
  static void reset();
};

}  // namespace engine
