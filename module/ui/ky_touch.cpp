/*
 * Hands pointer events to plain callbacks without converting the position to canvas units; an
 * event whose callback is unset is dropped.
 */
#include "module/ui/ky_touch.h"

#include "engine/ui/event_data.h"

void ky_touch::OnPointerDown(engine::PointerEventData& e) {
  if (touchDown) touchDown(e.position);
}

void ky_touch::OnDrag(engine::PointerEventData& e) {
  if (touchMove) touchMove(e.position);
}

void ky_touch::OnPointerUp(engine::PointerEventData& e) {
  if (touchUp) touchUp(e.position);
}

void ky_touch::OnPointerExit(engine::PointerEventData& e) {
  if (touchExit) touchExit(e.position);
}
