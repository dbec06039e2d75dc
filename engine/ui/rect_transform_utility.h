#pragma once
// Screen points against UI rectangles, and the edge-based layout of a rectangle. Without a
// camera (screen-space canvases) world units are screen pixels and the view looks along +z.

#include <array>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  // Where the view ray through a screen point meets the rectangle's plane, in the
  // rectangle's local space; false when the plane is edge-on to the view.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 const Object* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                           const Object* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Object* camera, const Vector3& worldPoint);

  // The four corners in world space: lower left, upper left, upper right, lower right.
  static std::array<Vector3, 4> GetWorldCorners(const RectTransform& rect);

  // Anchors the rectangle to one edge of its parent at a distance (inset) with a size
  // along that edge's axis; the other axis is left as it is.
  static void SetInsetAndSizeFromParentEdge(RectTransform& rect, Edge edge, float inset, float size);
};

}  // namespace engine
