/*
 * Maps screen points onto the plane of a UI rectangle and places a rectangle against an edge of
 * its parent. With a Camera, the point becomes a ray that is met with the plane; without one,
 * screen x and y are taken as world x and y and only z is solved for. The containment test builds
 * on that conversion, so a point that cannot be converted counts as outside.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Object* camera, Vector2& localPoint) {
  // The plane through the rectangle's position with its facing as the normal.
  Vector3 origin = rect.position();
  Vector3 normal = rect.rotation() * Vector3(0.0f, 0.0f, 1.0f);
  // The cast gives null both for a null camera and for an object that is not a Camera, so both
  // take the path below. localPoint is written only on success; a caller's earlier value survives
  // a false return.
  if (auto* eye = dynamic_cast<const Camera*>(camera)) {
    // The ray from the camera through the screen point, met with that plane.
    const Vector3 a = eye->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, eye->nearClipPlane));
    const Vector3 b = eye->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, eye->farClipPlane));
    const Vector3 direction = b - a;
    const float along = Vector3::Dot(direction, normal);
    if (std::fabs(along) < 1e-9f) return false;
    const float t = Vector3::Dot(origin - a, normal) / along;
    Vector3 local = rect.InverseTransformPoint(a + direction * t);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = Vector2(local.x, local.y);
    return true;
  }
  if (std::fabs(normal.z) < 1e-6f) return false;
  // The plane equation solved for z, hence the division guard above. With the origin at zero and
  // normal (0, 0.6, 0.8), a point at y = 8 gives z = 0.6 * -8 / 0.8 = -6.
  float z = origin.z + (normal.x * (origin.x - screenPoint.x) + normal.y * (origin.y - screenPoint.y)) / normal.z;
  Vector3 local = rect.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, z));
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Object* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Object* camera, const Vector3& worldPoint) {
  if (auto* eye = dynamic_cast<const Camera*>(camera)) {
    const Vector3 screen = eye->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
  }
  return Vector2(worldPoint.x, worldPoint.y);
}

std::array<Vector3, 4> RectTransformUtility::GetWorldCorners(const RectTransform& rect) {
  Rect r = rect.rect();
  return {
      rect.TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)), rect.TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
      rect.TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)), rect.TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

void RectTransformUtility::SetInsetAndSizeFromParentEdge(RectTransform& rect, Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool farEdge = edge == Edge::Top || edge == Edge::Right;
  float anchor = farEdge ? 1.0f : 0.0f;

  Vector2 anchorMin = rect.anchorMin();
  Vector2 anchorMax = rect.anchorMax();
  Vector2 sizeDelta = rect.sizeDelta();
  Vector2 position = rect.anchoredPosition();
  float pivot = rect.pivot()[axis];
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // The position is that of the pivot relative to the anchor. For inset 10, size 100 and pivot
  // 0.25, Left gives 10 + 25 = 35 and Right gives -10 - 75 = -85, which leaves the right edge 10
  // inside the parent.
  position[axis] = farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  rect.setAnchorMin(anchorMin);
  rect.setAnchorMax(anchorMax);
  rect.setSizeDelta(sizeDelta);
  rect.setAnchoredPosition(position);
}

}  // namespace engine
