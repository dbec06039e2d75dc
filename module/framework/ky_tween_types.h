#pragma once
// The loop type of a tween and the curve type of every tween.

#include <functional>

namespace kyFramework {

enum class ky_tweenType : int { ONCE = 0, LOOP = 1, PINGPONG = 2 };

// A curve: maps the progress of a tween to the value it shows.
using ky_delegate_ff = std::function<float(float _f)>;

}  // namespace kyFramework
