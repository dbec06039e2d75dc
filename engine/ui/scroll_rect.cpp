/*
 * Moves a content rectangle under a view by dragging, elastic pull, gliding or a normalised
 * position. Bounds of both are kept in the view's local space, and updateBounds must run before
 * anything that reads them. Drag events set the position directly, while LateUpdate estimates the
 * drag's velocity, moves released content and compares the result with the last snapshot to decide
 * whether to raise onValueChanged.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// How far content dragged `overStretching` past an edge moves: less and less the further
// it goes, never more than the view's size.
float rubberDelta(float overStretching, float viewSize) {
  // Also keeps the division below away from a zero view size.
  if (viewSize <= 0.0f) return 0.0f;
  float sign = overStretching < 0.0f ? -1.0f : 1.0f;
  // A view of 200 dragged 100 too far gives 100 * 0.55 / 200 = 0.275, then (1 - 1 / 1.275) * 200,
  // about 43.
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * sign;
}

// A critically damped spring from current towards target; `speed` carries over between
// frames. deltaTime must be above 0.
float smoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (output > target)) {
    // Speed is cleared as well, or the next frame would carry the content past the edge.
    output = target;
    speed = 0.0f;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.tryGet()) return v;
  return gameObject()->EnsureRectTransform();
}

void ScrollRect::Awake() { gameObject()->EnsureRectTransform(); }

void ScrollRect::OnEnable() {
  // Taking the snapshot here keeps the first LateUpdate from reporting unchanged content as a
  // change. Without content, hasPrevious_ is left alone and LateUpdate takes the first snapshot.
  if (content.alive()) {
    updateBounds();
    updatePrevious();
  }
}

void ScrollRect::updateBounds() {
  RectTransform* view = viewRect();
  Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content.tryGet();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  float inf = std::numeric_limits<float>::infinity();
  Vector2 min(inf, inf);
  Vector2 max(-inf, -inf);
  // All four corners are needed, since a rotated content's box in view space can be set by any of
  // them.
  for (const Vector3& corner : RectTransformUtility::GetWorldCorners(*c)) {
    Vector3 local = view->InverseTransformPoint(corner);
    min = Vector2::Min(min, Vector2(local.x, local.y));
    max = Vector2::Max(max, Vector2(local.x, local.y));
  }
  // Content smaller than the view behaves as if it were the view's size, placed by its pivot.
  Vector2 size = max - min;
  Vector2 centre = (min + max) * 0.5f;
  Vector2 viewSize = viewBounds_.size();
  Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    if (excess > 0.0f) {
      // Shifts the centre so that the padding grows away from the pivot. In a view from 0 to 100,
      // content from 40 to 100 with pivot 1 has excess 40; its centre goes from 70 to 50 and the
      // bounds become 0 to 100, so no offset arises.
      centre[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that would close the gap at an edge if the content moved by delta;
// nothing is moved here. Locked axes get zero.
Vector2 ScrollRect::calculateOffset(const Vector2& delta) const {
  Vector2 offset = Vector2::zero();
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    float min = contentBounds_.min[axis] + delta[axis];
    float max = contentBounds_.max[axis] + delta[axis];
    float minOffset = viewBounds_.min[axis] - min;
    float maxOffset = viewBounds_.max[axis] - max;
    // With the view at 0 to 100 and content at 0 to 300, a delta of 30 leaves a gap at the low
    // edge and yields -30. The tolerance ignores rounding noise. Since updateBounds makes content
    // at least as large as the view, both edges cannot show a gap at once.
    if (minOffset < -0.001f) {
      offset[axis] = minOffset;
    } else if (maxOffset > 0.001f) {
      offset[axis] = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.tryGet();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.Equals(current)) return;
  c->setAnchoredPosition(position);
  // The bounds describe the old position until they are measured again.
  updateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A press halts gliding content even if no drag follows.
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  RectTransform* c = content.tryGet();
  if (!c) return;
  updateBounds();
  // Zeroed first because a failed conversion leaves the variable untouched.
  pointerStartLocal_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, nullptr,
                                                           pointerStartLocal_);
  contentStartPosition_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  RectTransform* c = content.tryGet();
  if (!c) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, nullptr, local))
    return;
  updateBounds();
  // Measured from the start of the drag, not from the last event, so edge corrections and rubber
  // resistance don't build up from one event to the next.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds were measured at the current position, so the delta must be relative to it and not
  // to the drag's start.
  Vector2 offset = calculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has put the content back on the edge; this gives part of the overshoot back. With
    // offset -100 and view 200, rubberDelta is about -43, so the content rests 43 past the edge.
    if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // velocity_ is kept, which lets LateUpdate glide on from the drag's last estimate.
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.tryGet();
  if (!c) return;
  updateBounds();
  float dt = Player::current().unscaledDeltaTime();
  if (dt > 0.0f) {
    Vector2 offset = calculateOffset(Vector2::zero());
    if (!dragging_ && (!offset.Equals(Vector2::zero()) || !velocity_.Equals(Vector2::zero()))) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
          float speed = velocity_[axis];
          float from = c->anchoredPosition()[axis];
          // The spring's target is the current position plus the offset, the point where the edge
          // gap closes. The speed goes in and out through velocity_, so a glide runs smoothly into
          // the pull.
          position[axis] = smoothDamp(from, from + offset[axis], speed, elasticity, dt);
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          velocity_[axis] = speed;
        } else if (inertia) {
          // The power makes the slowdown independent of frame rate: at rate 0.135, half a second
          // leaves about 0.37 of the velocity. Below 1 unit per second it is cut to zero, or it
          // would only fade towards it.
          velocity_[axis] *= std::pow(decelerationRate, dt);
          if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0.0f;
        }
      }
      if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
      setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends instead of replacing, so one uneven frame doesn't decide the release speed; a frame
      // of 0.02 s moves the estimate 20% of the way.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
  }
  if (!hasPrevious_) {
    updatePrevious();
    return;
  }
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !c->anchoredPosition().Equals(prevPosition_)) {
    // Saved before the listeners run, so a move made by a listener differs from the snapshot and
    // is reported next frame.
    updatePrevious();
    onValueChanged.Invoke(normalizedPosition());
  }
}

// Copies the bounds as they stand, so updateBounds must have run first.
void ScrollRect::updatePrevious() {
  prevPosition_ = content.alive() ? content->anchoredPosition() : Vector2::zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrevious_ = true;
}

float ScrollRect::normalizedOn(int axis) {
  updateBounds();
  float contentSize = contentBounds_.size()[axis];
  float viewSize = viewBounds_.size()[axis];
  // Nothing is hidden here and the division below could be by zero, so the answer is one end or
  // the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::setNormalizedOn(float value, int axis) {
  RectTransform* c = content.tryGet();
  if (!c) return;
  updateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of normalizedOn: for a view from 0 to 100, content 300 long and value 0.25, the
  // content's low edge goes to 0 - 0.25 * 200 = -50. The value is not limited to 0..1.
  float contentMin = viewBounds_.min[axis] - value * hidden;
  Vector3 local = c->localPosition();
  float newLocal = local[axis] + contentMin - contentBounds_.min[axis];
  // Shifts of 0.01 or less are dropped and leave the velocity running; a real jump stops it on
  // this axis.
  if (std::fabs(local[axis] - newLocal) > 0.01f) {
    local[axis] = newLocal;
    c->setLocalPosition(local);
    velocity_[axis] = 0.0f;
    updateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() { return Vector2(normalizedOn(0), normalizedOn(1)); }

void ScrollRect::setNormalizedPosition(const Vector2& value) {
  setNormalizedOn(value.x, 0);
  setNormalizedOn(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() { return normalizedOn(0); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { setNormalizedOn(value, 0); }
float ScrollRect::verticalNormalizedPosition() { return normalizedOn(1); }
void ScrollRect::setVerticalNormalizedPosition(float value) { setNormalizedOn(value, 1); }

}  // namespace engine
