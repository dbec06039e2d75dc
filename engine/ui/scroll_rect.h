#pragma once
// A scrolling view: a content rectangle dragged inside a viewport, horizontally, vertically
// or both. Past the edges the content is free, held, or pulled back elastically; after a
// drag it glides on with inertia. The normalised position is 0 at the content's left
// (bottom) edge and 1 at its right (top) edge; every change of position, content or view
// reaches onValueChanged with it, in the late update of the frame.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // None means the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Time (seconds) the elastic pull takes to bring the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of velocity left after a second of gliding.
  float decelerationRate = 0.135f;

  UIEvent<Vector2> onValueChanged;

  // Units per second of the content.
  const Vector2& velocity() const { return velocity_; }
  void setVelocity(const Vector2& v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void setNormalizedPosition(const Vector2& value);
  float horizontalNormalizedPosition();
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition();
  void setVerticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 protected:
  RectTransform* viewRect() const;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds& o) const { return min.Equals(o.min) && max.Equals(o.max); }
  };

  void updateBounds();
  Vector2 calculateOffset(const Vector2& delta) const;
  void setContentAnchoredPosition(Vector2 position);
  float normalizedOn(int axis);
  void setNormalizedOn(float value, int axis);
  void updatePrevious();

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Bounds viewBounds_;
  Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrevious_ = false;
};

}  // namespace engine
