#pragma once
// A sphere that 3D ray casts and contacts see, in the object's local space.

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class SphereCollider : public Component {
 public:
  Vector3 center{0.0f, 0.0f, 0.0f};
  float radius = 0.5f;
  bool isTrigger = false;
};

}  // namespace engine
