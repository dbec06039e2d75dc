#pragma once
// The screen: its size in pixels, its density, the safe area (the part clear of cut-outs and
// rounded corners) and how long it stays lit without input. The host, or a test, sets what
// the device reports; every player starts with a 1080 x 1920 portrait screen at 480 dpi,
// all of it safe.

#include "engine/math/rect.h"

namespace engine {

// The special values of Screen::sleepTimeout; any other value is a time in seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;     // the screen stays on
  static constexpr int SystemSetting = -2;  // the device's own setting decides
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // In pixels, from the lower-left corner of the screen.
  static Rect safeArea();
  static int sleepTimeout();
  static void setSleepTimeout(int value);

  // What the device reports. A new size makes the whole screen safe again; sizes below one
  // pixel throw ArgumentOutOfRangeException (code divides by them).
  static void setResolution(int width, int height);
  static void setDpi(float dpi);
  static void setSafeArea(const Rect& area);
};

}  // namespace engine
