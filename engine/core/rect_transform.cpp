/*
 * Derives a rectangle and its local position from anchors, pivot, anchored position and size delta
 * on each call. Nothing derived is stored, so a change to a parent's rectangle shows in its
 * children at the next read. Size flows down through parentRect and rect, which call each other up
 * the chain of RectTransform parents until one has none.
 */
#include "engine/core/rect_transform.h"

namespace engine {

Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
  // Without a RectTransform parent, the root size is centred on the origin.
  Vector2 size = rootSize_;
  return Rect(-0.5f * size.x, -0.5f * size.y, size.x, size.y);
}

Vector2 RectTransform::parentSize() const {
  Rect r = parentRect();
  return Vector2(r.width, r.height);
}

// With a parent 800 wide, anchors 0 to 1 and size delta -20, the width is 780; at pivot 0.5 x
// starts at -390.
Rect RectTransform::rect() const {
  Vector2 ps = parentSize();
  float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

Vector2 RectTransform::anchorReference() const {
  Rect pr = parentRect();
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return Vector2(pr.x + ax * pr.width, pr.y + ay * pr.height);
}

Vector3 RectTransform::localPosition() const {
  Vector2 ref = anchorReference();
  return Vector3(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z);
}

void RectTransform::setLocalPosition(const Vector3& position) {
  Vector2 ref = anchorReference();
  anchoredPosition_ = Vector2(position.x - ref.x, position.y - ref.y);
  localPosition_.z = position.z;
}

// Corner offsets from the matching anchors; the parent's size cancels out.
Vector2 RectTransform::offsetMin() const {
  return Vector2(anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::offsetMax() const {
  return Vector2(anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
                 anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y));
}

void RectTransform::setOffsetMin(const Vector2& v) {
  // Read before the size changes, so the opposite corner stays put: offsets -50 and 50 with a new
  // minimum of -30 give size 80 and, at pivot 0.5, position 10.
  Vector2 max = offsetMax();
  sizeDelta_ = Vector2(max.x - v.x, max.y - v.y);
  anchoredPosition_ = Vector2(v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y);
}

void RectTransform::setOffsetMax(const Vector2& v) {
  Vector2 min = offsetMin();
  sizeDelta_ = Vector2(v.x - min.x, v.y - min.y);
  anchoredPosition_ = Vector2(v.x - sizeDelta_.x * (1.0f - pivot_.x), v.y - sizeDelta_.y * (1.0f - pivot_.y));
}

void RectTransform::copyFrom(Transform& other) {
  Transform::copyFrom(other);
  setLocalPosition(other.localPosition());
}

}  // namespace engine
