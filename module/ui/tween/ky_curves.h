#pragma once
// Closed-form easing curves for the scripts to pass where a tween takes a curve. Single
// precision with pi = 3.1415927, evaluated in the order each formula is written.

namespace kyFramework {

class ky_curves {
 public:
  // sin(v * pi * 0.5): fast start, slow end.
  static float SpeedDown(float v);
  // (sin((v - 0.5) * pi) + 1) * 0.5: slow at both ends.
  static float SpeedUpDown(float v);
  // sin((v - 1) * pi * 0.5) + 1: slow start, fast end.
  static float SpeedUp(float v);
  // sin(v * pi): out to 1 and back to 0.
  static float MoveBack(float v);
  // sin(v * pi * 0.7) / 0.809017: overshoots to about 1.236 and settles on 1.
  static float MoveOutBack(float v);
  // (1 - v) * sin((1 - v) * pi * 4): a dying shake around 0.
  static float Shake(float v);
  // sin(v * pi * 4): two full swings.
  static float Shake2(float v);
};

}  // namespace kyFramework
