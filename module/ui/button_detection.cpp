/*
 * Relays pointer events to optional callbacks; an unset one is skipped.
 */
#include "module/ui/button_detection.h"

#include "engine/ui/event_data.h"

void ButtonDetection::OnPointerDown(engine::PointerEventData& e) {
  if (PointerDown) PointerDown(e.position);
}

void ButtonDetection::OnPointerUp(engine::PointerEventData& e) {
  if (PointerUp) PointerUp(e.position);
}

// Reached through the forwarder's final OnDrag, because here that name is a callback field.
void ButtonDetection::dragged(engine::PointerEventData& e) {
  if (OnDrag) OnDrag(e.position);
}
