// ButtonDetection, ky_drag and ky_touch: components that forward pointer events to script
// callbacks in screen pixels; the callbacks and the public handlers.
#include "module/ui/button_detection.h"
#include "module/ui/ky_drag.h"
#include "module/ui/ky_touch.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;
using scripting_ui::pointerEventData;

#define HANDLER(Class, Name) \
  void Class##_##Name(Class& o, const EventData& data) { o.Name(pointerEventData(data)); }
HANDLER(ButtonDetection, OnPointerDown)
HANDLER(ButtonDetection, OnPointerUp)
HANDLER(ky_drag, OnBeginDrag)
HANDLER(ky_drag, OnDrag)
HANDLER(ky_drag, OnEndDrag)
HANDLER(ky_touch, OnPointerDown)
HANDLER(ky_touch, OnDrag)
HANDLER(ky_touch, OnPointerUp)
HANDLER(ky_touch, OnPointerExit)
#undef HANDLER

}  // namespace

SCRIPT_BINDINGS(table) {
  // Its drag handler is the event interface's own: OnDrag is the callback.
  table.bindClass<ButtonDetection>("", "ButtonDetection")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ButtonDetection::PointerDown)>("PointerDown")
      .property<SCRIPTING_FIELD(&ButtonDetection::PointerUp)>("PointerUp")
      .property<SCRIPTING_FIELD(&ButtonDetection::OnDrag)>("OnDrag")
      .method<&ButtonDetection_OnPointerDown>("OnPointerDown", scripting_ui::pointerHandler())
      .method<&ButtonDetection_OnPointerUp>("OnPointerUp", scripting_ui::pointerHandler());
  table.bindClass<ky_drag>("", "ky_drag")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_drag::beginDrag)>("beginDrag")
      .property<SCRIPTING_FIELD(&ky_drag::draging)>("draging")
      .property<SCRIPTING_FIELD(&ky_drag::dragEnd)>("dragEnd")
      .method<&ky_drag_OnBeginDrag>("OnBeginDrag", scripting_ui::pointerHandler())
      .method<&ky_drag_OnDrag>("OnDrag", scripting_ui::pointerHandler())
      .method<&ky_drag_OnEndDrag>("OnEndDrag", scripting_ui::pointerHandler());
  table.bindClass<ky_touch>("", "ky_touch")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_touch::touchDown)>("touchDown")
      .property<SCRIPTING_FIELD(&ky_touch::touchMove)>("touchMove")
      .property<SCRIPTING_FIELD(&ky_touch::touchUp)>("touchUp")
      .property<SCRIPTING_FIELD(&ky_touch::touchExit)>("touchExit")
      .method<&ky_touch_OnPointerDown>("OnPointerDown", scripting_ui::pointerHandler())
      .method<&ky_touch_OnDrag>("OnDrag", scripting_ui::pointerHandler())
      .method<&ky_touch_OnPointerUp>("OnPointerUp", scripting_ui::pointerHandler())
      .method<&ky_touch_OnPointerExit>("OnPointerExit", scripting_ui::pointerHandler());
}
