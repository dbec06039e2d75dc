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

// The class is part of the pasted name because handler names recur: OnDrag in ky_drag and
// ky_touch, OnPointerDown and OnPointerUp in ButtonDetection and ky_touch. Under the handler's
// name alone they would be overloads, which the table could not name as template arguments.
#define HANDLER(Class, Name) \
  void Class##_##Name(Class& o, const EventData& data) { o.Name(pointerEventData(data)); }
// ButtonDetection gets no line for OnDrag. That member is its callback, which takes a position, so
// a call with pointer event data, as the macro writes it, would not fit.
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

// Each of the three classes follows one pattern: callbacks as properties, then handlers as
// methods, and a handler passes the event on to its callback. The callbacks are bound as plain
// fields because they carry just a position, with no event object to convert.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // Each call starts from a fresh set of pointer handler options, so a text given to one handler
  // does not carry over to the next.
  const auto handler = [](const char* text) { return scripting_ui::pointerHandler().doc(text); };
  // Its drag handler is the event interface's own: OnDrag is the callback.
  table.bindClass<ButtonDetection>("", "ButtonDetection")
      .doc("Forwards presses, releases and drags on its object to script callbacks, with the pointer's screen "
           "position in pixels. A callback left null is skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ButtonDetection::PointerDown)>(
          "PointerDown", doc("Called on a press with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ButtonDetection::PointerUp)>(
          "PointerUp", doc("Called on a release with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ButtonDetection::OnDrag)>(
          "OnDrag", doc("Called on each drag event with the screen position in pixels."))
      .method<&ButtonDetection_OnPointerDown>("OnPointerDown",
                                              handler("The press handler: calls PointerDown with the position."))
      .method<&ButtonDetection_OnPointerUp>("OnPointerUp",
                                            handler("The release handler: calls PointerUp with the position."));
  // Each handler calls one callback, so a script that runs OnDrag by hand gets draging without a
  // beginDrag before it. A callback that depends on state set up in beginDrag has to allow for
  // that.
  table.bindClass<ky_drag>("", "ky_drag")
      .doc("Forwards the drags on its object to script callbacks, with the pointer's screen position in pixels. "
           "A callback left null is skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_drag::beginDrag)>(
          "beginDrag", doc("Called when a drag begins, with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ky_drag::draging)>(
          "draging", doc("Called on each drag event with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ky_drag::dragEnd)>(
          "dragEnd", doc("Called when a drag ends, with the screen position in pixels."))
      .method<&ky_drag_OnBeginDrag>("OnBeginDrag", handler("The drag-begin handler: calls beginDrag."))
      .method<&ky_drag_OnDrag>("OnDrag", handler("The drag handler: calls draging."))
      .method<&ky_drag_OnEndDrag>("OnEndDrag", handler("The drag-end handler: calls dragEnd."));
  // Leaving the object and releasing the pointer are reported apart: touchExit does not stand in
  // for touchUp, nor the other way round. A script that ends a gesture on either one has to set
  // both and cope with getting both for one press.
  table.bindClass<ky_touch>("", "ky_touch")
      .doc("Forwards presses, drags, releases and the pointer leaving its object to script callbacks, with the "
           "pointer's screen position in pixels. A callback left null is skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_touch::touchDown)>(
          "touchDown", doc("Called on a press with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ky_touch::touchMove)>(
          "touchMove", doc("Called on each drag event with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ky_touch::touchUp)>(
          "touchUp", doc("Called on a release with the screen position in pixels."))
      .property<SCRIPTING_FIELD(&ky_touch::touchExit)>(
          "touchExit", doc("Called when the pointer leaves the object, with the screen position in pixels."))
      .method<&ky_touch_OnPointerDown>("OnPointerDown", handler("The press handler: calls touchDown."))
      .method<&ky_touch_OnDrag>("OnDrag", handler("The drag handler: calls touchMove."))
      .method<&ky_touch_OnPointerUp>("OnPointerUp", handler("The release handler: calls touchUp."))
      .method<&ky_touch_OnPointerExit>("OnPointerExit", handler("The pointer-exit handler: calls touchExit."));
}
