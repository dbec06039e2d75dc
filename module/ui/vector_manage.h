#pragma once
// A position carried from one transform into the local space of a UI rectangle.

#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class VectorManage {
 public:
  // The local position of `refer` (relative to its parent), projected by the main camera as
  // if it were a world position, expressed in the local space of `traget`. The engine has no
  // cameras: screen-space canvases map world units to screen pixels as they are. Throws
  // NullReferenceException for a missing transform.
  static engine::Vector2 TransitionPostion(engine::Transform* refer, engine::RectTransform* traget);
};
