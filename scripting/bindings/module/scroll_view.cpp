// ScrollView: the toolkit's scroll view with its drag flag (SliderEnd) and its drag handlers.
#include "module/ui/scroll_view.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;

void beginDrag(ScrollView& view, const EventData& data) { view.OnBeginDrag(scripting_ui::pointerEventData(data)); }
void endDrag(ScrollView& view, const EventData& data) { view.OnEndDrag(scripting_ui::pointerEventData(data)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ScrollView>("", "ScrollView")
      .base<engine::ScrollRect>()
      .addable()
      .property<SCRIPTING_FIELD(&ScrollView::SliderEnd)>("SliderEnd")
      .method<&beginDrag>("OnBeginDrag", scripting_ui::pointerHandler())
      .method<&endDrag>("OnEndDrag", scripting_ui::pointerHandler());
}
