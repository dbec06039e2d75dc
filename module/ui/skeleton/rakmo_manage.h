#pragma once
// RakmoManage: a placeholder kept for the scripts' sake; DOScale does nothing and never
// calls func.

#include <functional>

#include "engine/core/transform.h"
#include "engine/math/vector2.h"

namespace RakmoLiaison {

class RakmoManage {
 public:
  static void DOScale(engine::Transform* transform, const engine::Vector2& scale, float duration,
                      const std::function<void(bool)>& func) {
    (void)transform;
    (void)scale;
    (void)duration;
    (void)func;
  }
};

}  // namespace RakmoLiaison
