#pragma once
// Forwards a drag's begin, its steps and its end to callbacks, with the pointer's position
// in screen pixels.

#include <functional>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

class ky_drag : public engine::Behaviour,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
 public:
  using PointAction = std::function<void(engine::Vector2)>;

  PointAction beginDrag;
  PointAction draging;
  PointAction dragEnd;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
};
