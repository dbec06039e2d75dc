#pragma once
// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle,
// a pivot, an anchored position and a size delta.

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class RectTransform : public Transform {
 public:
  const Vector2& anchorMin() const { return anchorMin_; }
  void setAnchorMin(const Vector2& v) { anchorMin_ = v; }
  const Vector2& anchorMax() const { return anchorMax_; }
  void setAnchorMax(const Vector2& v) { anchorMax_ = v; }
  const Vector2& pivot() const { return pivot_; }
  void setPivot(const Vector2& v) { pivot_ = v; }
  // Position of the pivot relative to the anchor reference point.
  const Vector2& anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
  void setAnchoredPosition3D(const Vector3& v) {
    anchoredPosition_ = Vector2(v.x, v.y);
    localPosition_.z = v.z;
  }
  // Size beyond the distance between the anchors.
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(const Vector2& v) { sizeDelta_ = v; }

  Vector2 offsetMin() const;
  void setOffsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void setOffsetMax(const Vector2& v);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Size of the parent's rectangle; a root uses the size a canvas gives it.
  Vector2 parentSize() const;
  void setRootSize(const Vector2& size) { rootSize_ = size; }

  // The local position follows the anchored position, the anchors and the parent's rect.
  Vector3 localPosition() const override;
  void setLocalPosition(const Vector3& position) override;

 protected:
  void copyFrom(Transform& other) override;

 private:
  Rect parentRect() const;
  Vector2 anchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 rootSize_{0.0f, 0.0f};
};

}  // namespace engine
