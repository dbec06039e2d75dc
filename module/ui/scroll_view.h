#pragma once
// The toolkit's scroll view with a flag that a drag began or ended. Both set it; nothing
// here clears it.

#include "engine/ui/scroll_rect.h"

class ScrollView : public engine::ScrollRect {
 public:
  bool SliderEnd = false;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
};
