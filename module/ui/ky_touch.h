#pragma once
// Forwards a press, each drag step, the release and the pointer leaving to callbacks, with
// the pointer's position in screen pixels.

#include <functional>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

class ky_touch : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler {
 public:
  using PointAction = std::function<void(engine::Vector2)>;

  PointAction touchDown;
  PointAction touchMove;
  PointAction touchUp;
  PointAction touchExit;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
};
