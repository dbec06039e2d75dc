#pragma once
// A component on a graphic's object, or above it, that may refuse a pointer ray at a screen
// point (a canvas group that lets rays through, a mask that lets through only its own area).

#include "engine/math/vector2.h"

namespace engine {

class Object;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // eventCamera is null for screen-space canvases drawn without a camera.
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Object* eventCamera) = 0;
};

}  // namespace engine
