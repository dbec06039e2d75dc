#pragma once
// A pointer widget in canvas units: the module lays its UI out 750 units wide whatever the
// screen, so screen pixels become canvas units by k = 750 / screen width. It reports a
// press, the drag's begin, each drag step (the movement since the last one), the drag's
// end, the release and the pointer leaving, to callbacks the scripts set.

#include <functional>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

class ky_toucher : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
 public:
  using PointAction = std::function<void(engine::Vector2)>;
  using Action = std::function<void()>;

  // The drag step.
  PointAction event_move;
  PointAction event_down;
  PointAction event_mBegin;
  // The end of a drag, at its position.
  PointAction event_up;
  // The release.
  Action event_pUp;
  Action event_exit;

  engine::Vector2 beginPos;
  engine::Vector2 lastPos;
  engine::Vector2 deltaPos;

  // Screen pixels to canvas units: (x k, y k, z).
  static engine::Vector3 ViewToCanvas(float x, float y, float z);
  // The screen height in canvas units: screen height / screen width x 750.
  static float ScreenH();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 private:
  static engine::Vector2 toCanvas(const engine::Vector2& screenPoint);
};
