#pragma once
// What the event system hands to handlers: a raycast hit, and the state of one pointer
// (mouse or finger) across its press, drag and release.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class GraphicRaycaster;

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler that used the event; nothing in the dispatch stops for it.
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0.0f;
  // Sorting order of the canvas the hit draws with.
  int sortingOrder = 0;
  // Draw order inside the raycaster's canvas: later is drawn above.
  int depth = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;

  bool isValid() const { return gameObject.alive(); }
  void Clear() { *this = RaycastResult(); }
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = 0;
  InputButton button = InputButton::Left;
  // Screen pixels from the lower-left corner.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The object under the pointer that was last told it was entered.
  Ref<GameObject> pointerEnter;
  // The object that took the press (its down handler, or else its click handler).
  Ref<GameObject> pointerPress;
  // What was hit at the press, handler or not.
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  // The object that takes the drag, found at the press.
  Ref<GameObject> pointerDrag;
  // Every object told it was entered and not yet told it was left, innermost first.
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0.0f;
  bool useDragThreshold = true;
  bool dragging = false;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
