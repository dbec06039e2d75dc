/*
 * Runs the toolkit's own drag handling first and raises SliderEnd after it, at the begin as well
 * as at the end.
 */
#include "module/ui/scroll_view.h"

void ScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
  engine::ScrollRect::OnBeginDrag(eventData);
  SliderEnd = true;
}

void ScrollView::OnEndDrag(engine::PointerEventData& eventData) {
  engine::ScrollRect::OnEndDrag(eventData);
  SliderEnd = true;
}
