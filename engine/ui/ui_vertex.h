#pragma once
// One vertex of a UI mesh with every channel a canvas can carry.

#include "engine/math/color32.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct UIVertex {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0{0.0f, 0.0f, 0.0f, 0.0f};
  Vector4 uv1{0.0f, 0.0f, 0.0f, 0.0f};
  Vector4 uv2{0.0f, 0.0f, 0.0f, 0.0f};
  Vector4 uv3{0.0f, 0.0f, 0.0f, 0.0f};

  static UIVertex simpleVert() { return {}; }
};

}  // namespace engine
