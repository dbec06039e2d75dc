#pragma once
// Keys, pointer buttons, the pointer position and touches, as the current frame sees them.
//
// Input arrives between frames (from the host, or from a test through the inject calls) and
// each frame takes what arrived since the last one when it starts: a key injected down
// before step() reads as gone down during that frame, and no longer in the next one. A key
// both pressed and released before a frame reads as gone down and gone up in that frame.

#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Input {
 public:
  // Went down during this frame.
  static bool GetKeyDown(KeyCode key);
  // Held down.
  static bool GetKey(KeyCode key);
  // Was released during this frame.
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Button 0 is the primary one; buttons outside 0 to 6 read as not held.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // In screen pixels, z 0.
  static Vector3 mousePosition();

  // With multi-touch off only the first finger down is reported.
  static int touchCount();
  // Throws IndexOutOfRangeException outside [0, touchCount).
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  // Input for the next frame.
  static void injectKeyDown(KeyCode key);
  static void injectKeyUp(KeyCode key);
  // Down and up before the same frame.
  static void injectKeyTap(KeyCode key);
  static void injectMousePosition(const Vector2& position);
  static void injectMouseButton(int button, bool down);
  // A finger's phase Began, Moved, Ended or Canceled at a position. A finger that begins
  // and ends before one frame reads as began in that frame and ended in the next.
  static void injectTouch(int fingerId, TouchPhase phase, const Vector2& position);
};

}  // namespace engine
