// ky_toucher: the pointer widget in canvas units (750 per screen width), its callbacks, its
// positions, its pointer handlers and the conversions.
#include "module/ui/ky_toucher.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;
using scripting_ui::pointerEventData;

// Defines a free function named after a ky_toucher method, which converts the script-side event
// data and forwards it to that method. HANDLER(OnDrag) yields OnDrag(ky_toucher& o, const
// EventData& data), whose body calls o.OnDrag(pointerEventData(data)).
#define HANDLER(Name) \
  void Name(ky_toucher& o, const EventData& data) { o.Name(pointerEventData(data)); }
// No semicolons follow, since each use expands to a whole function definition. A new handler needs
// a line here and its own method row in the table below.
HANDLER(OnBeginDrag)
HANDLER(OnDrag)
HANDLER(OnEndDrag)
HANDLER(OnPointerDown)
HANDLER(OnPointerUp)
HANDLER(OnPointerExit)
#undef HANDLER

}  // namespace

// Callbacks and positions are bound straight to the native fields, while the six handlers go
// through the wrappers above. A drag depends on call order, because OnDrag measures from the
// lastPos that OnBeginDrag or the previous OnDrag left. After a begin at (100, 200), a drag to
// (130, 190) gives deltaPos (30, -10). Calling OnDrag without a begin measures from whatever
// position was stored before.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // Gives the six handler rows the same options from pointerHandler(), so that they differ only in
  // their text.
  const auto handler = [](const char* text) { return scripting_ui::pointerHandler().doc(text); };
  // Two callbacks are easy to confuse: event_up belongs to the end of a drag, event_pUp to the
  // release, so a press without a drag reaches only the latter. Both axes scale by the width
  // alone: on a screen 1500 pixels wide and 3000 high, k is 0.5, the point (300, 800, 2) becomes
  // (150, 400, 2) and ScreenH is 1500.
  table.bindClass<ky_toucher>("", "ky_toucher")
      .doc("A pointer widget in canvas units (750 per screen width, so k = 750 / screen width in pixels): it "
           "reports a press, a drag's begin, each drag step, the drag's end, the release and the pointer leaving "
           "to callbacks the script sets. A callback left null is skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_toucher::event_move)>(
          "event_move", doc("Called on each drag step with the movement since the previous one (deltaPos), in "
                            "canvas units."))
      .property<SCRIPTING_FIELD(&ky_toucher::event_down)>(
          "event_down", doc("Called on a press with the pointer's position in canvas units."))
      .property<SCRIPTING_FIELD(&ky_toucher::event_mBegin)>(
          "event_mBegin", doc("Called when a drag begins, with its start position in canvas units."))
      .property<SCRIPTING_FIELD(&ky_toucher::event_up)>(
          "event_up", doc("Called when a drag ends, with its end position in canvas units."))
      .property<SCRIPTING_FIELD(&ky_toucher::event_pUp)>("event_pUp", doc("Called when the pointer is released."))
      .property<SCRIPTING_FIELD(&ky_toucher::event_exit)>("event_exit",
                                                          doc("Called when the pointer leaves the object."))
      .property<SCRIPTING_FIELD(&ky_toucher::beginPos)>(
          "beginPos", doc("Where the last drag began, in canvas units."))
      .property<SCRIPTING_FIELD(&ky_toucher::lastPos)>(
          "lastPos", doc("The position of the last drag event, in canvas units."))
      .property<SCRIPTING_FIELD(&ky_toucher::deltaPos)>(
          "deltaPos", doc("The last drag step: the movement between the last two drag events, in canvas units."))
      .method<&OnBeginDrag>("OnBeginDrag", handler("The drag-begin handler: beginPos and lastPos become the "
                                                   "pointer's position, then event_mBegin hears it."))
      .method<&OnDrag>("OnDrag", handler("The drag handler: deltaPos becomes the movement since lastPos, lastPos "
                                         "the position, then event_move hears deltaPos."))
      .method<&OnEndDrag>("OnEndDrag", handler("The drag-end handler: event_up hears the position; the stored "
                                               "positions stay."))
      .method<&OnPointerDown>("OnPointerDown", handler("The press handler: event_down hears the position."))
      .method<&OnPointerUp>("OnPointerUp", handler("The release handler: calls event_pUp."))
      .method<&OnPointerExit>("OnPointerExit", handler("The pointer-exit handler: calls event_exit."))
      .staticMethod<&ky_toucher::ViewToCanvas>(
          "ViewToCanvas", scripting::MemberOptions{"x", "y", "z"}.doc(
                              "A screen point in pixels in canvas units: (x × k, y × k, z), k = 750 / screen "
                              "width."))
      .staticMethod<&ky_toucher::ScreenH>(
          "ScreenH", doc("The screen height in canvas units: screen height / screen width × 750."));
}
