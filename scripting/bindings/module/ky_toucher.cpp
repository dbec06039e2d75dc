// ky_toucher: the pointer widget in canvas units (750 per screen width), its callbacks, its
// positions, its pointer handlers and the conversions.
#include "module/ui/ky_toucher.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;
using scripting_ui::pointerEventData;

#define HANDLER(Name) \
  void Name(ky_toucher& o, const EventData& data) { o.Name(pointerEventData(data)); }
HANDLER(OnBeginDrag)
HANDLER(OnDrag)
HANDLER(OnEndDrag)
HANDLER(OnPointerDown)
HANDLER(OnPointerUp)
HANDLER(OnPointerExit)
#undef HANDLER

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_toucher>("", "ky_toucher")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_toucher::event_move)>("event_move")
      .property<SCRIPTING_FIELD(&ky_toucher::event_down)>("event_down")
      .property<SCRIPTING_FIELD(&ky_toucher::event_mBegin)>("event_mBegin")
      .property<SCRIPTING_FIELD(&ky_toucher::event_up)>("event_up")
      .property<SCRIPTING_FIELD(&ky_toucher::event_pUp)>("event_pUp")
      .property<SCRIPTING_FIELD(&ky_toucher::event_exit)>("event_exit")
      .property<SCRIPTING_FIELD(&ky_toucher::beginPos)>("beginPos")
      .property<SCRIPTING_FIELD(&ky_toucher::lastPos)>("lastPos")
      .property<SCRIPTING_FIELD(&ky_toucher::deltaPos)>("deltaPos")
      .method<&OnBeginDrag>("OnBeginDrag", scripting_ui::pointerHandler())
      .method<&OnDrag>("OnDrag", scripting_ui::pointerHandler())
      .method<&OnEndDrag>("OnEndDrag", scripting_ui::pointerHandler())
      .method<&OnPointerDown>("OnPointerDown", scripting_ui::pointerHandler())
      .method<&OnPointerUp>("OnPointerUp", scripting_ui::pointerHandler())
      .method<&OnPointerExit>("OnPointerExit", scripting_ui::pointerHandler())
      .staticMethod<&ky_toucher::ViewToCanvas>("ViewToCanvas", {"x", "y", "z"})
      .staticMethod<&ky_toucher::ScreenH>("ScreenH");
}
