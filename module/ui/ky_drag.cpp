/*
 * Relays the start, steps and end of a drag to three optional callbacks, each given the event's
 * position.
 */
#include "module/ui/ky_drag.h"

#include "engine/ui/event_data.h"

void ky_drag::OnBeginDrag(engine::PointerEventData& e) {
  if (beginDrag) beginDrag(e.position);
}

void ky_drag::OnDrag(engine::PointerEventData& e) {
  if (draging) draging(e.position);
}

void ky_drag::OnEndDrag(engine::PointerEventData& e) {
  if (dragEnd) dragEnd(e.position);
}
