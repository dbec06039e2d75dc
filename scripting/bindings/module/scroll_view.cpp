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
      .doc("The toolkit's scroll view with a flag that a drag began or ended.")
      .base<engine::ScrollRect>()
      .addable()
      .property<SCRIPTING_FIELD(&ScrollView::SliderEnd)>(
          "SliderEnd", scripting::doc("Set to true when a drag begins and when it ends (false at first); only a "
                                      "script sets it back."))
      .method<&beginDrag>("OnBeginDrag", scripting_ui::pointerHandler().doc(
                                             "The drag-begin handler: the scroll view's own, then SliderEnd = true."))
      .method<&endDrag>("OnEndDrag", scripting_ui::pointerHandler().doc(
                                         "The drag-end handler: the scroll view's own, then SliderEnd = true."));
}
