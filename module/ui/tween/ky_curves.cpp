/*
 * Computes each easing from one sine, with no state and no clamping, so inputs outside 0 to 1
 * continue along the formula.
 */
#include "module/ui/tween/ky_curves.h"

#include <cmath>

namespace kyFramework {
namespace {
constexpr float kPi = 3.1415927f;
}

float ky_curves::SpeedDown(float v) { return std::sin(v * kPi * 0.5f); }
float ky_curves::SpeedUpDown(float v) { return (std::sin((v - 0.5f) * kPi) + 1.0f) * 0.5f; }
float ky_curves::SpeedUp(float v) { return std::sin((v - 1.0f) * kPi * 0.5f) + 1.0f; }
float ky_curves::MoveBack(float v) { return std::sin(v * kPi); }
// At v = 1 the sine is that of 126 degrees, 0.809017, so the division ends the curve on 1.
float ky_curves::MoveOutBack(float v) { return std::sin(v * kPi * 0.7f) / 0.809017f; }
float ky_curves::Shake(float v) { return (1.0f - v) * std::sin((1.0f - v) * kPi * 4.0f); }
float ky_curves::Shake2(float v) { return std::sin(v * kPi * 4.0f); }

}  // namespace kyFramework
