#pragma once
// Forwards a press, the release and each drag step to callbacks, with the pointer's
// position in screen pixels.

#include <functional>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace button_detection_detail {

// Hears drags under another name, so that the component can keep a callback field called
// OnDrag beside the drag handler.
class DragForwarder : public engine::IDragHandler {
 public:
  void OnDrag(engine::PointerEventData& eventData) final { dragged(eventData); }

 protected:
  virtual void dragged(engine::PointerEventData& eventData) = 0;
};

}  // namespace button_detection_detail

class ButtonDetection : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public button_detection_detail::DragForwarder {
 public:
  using PointAction = std::function<void(engine::Vector2)>;

  PointAction PointerDown;
  PointAction PointerUp;
  PointAction OnDrag;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void dragged(engine::PointerEventData& eventData) override;
};
