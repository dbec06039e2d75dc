// ky_toucher: the pointer widget in canvas units (750 per screen width), its callbacks, its
// positions, its pointer handlers and the conversions.
#include "module/ui/ky_toucher.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting::MemberOptions;
using scripting_ui::EventData;
using scripting_ui::kPointerEventData;
using scripting_ui::pointerEventData;

#define FIELD(Field)                                                      \
  auto get_##Field(const ky_toucher& o) { return o.Field; }               \
  void set_##Field(ky_toucher& o, decltype(ky_toucher::Field) v) { o.Field = std::move(v); }
FIELD(event_move)
FIELD(event_down)
FIELD(event_mBegin)
FIELD(event_up)
FIELD(event_pUp)
FIELD(event_exit)
FIELD(beginPos)
FIELD(lastPos)
FIELD(deltaPos)
#undef FIELD

#define HANDLER(Name) \
  void Name(ky_toucher& o, const EventData& data) { o.Name(pointerEventData(data)); }
HANDLER(OnBeginDrag)
HANDLER(OnDrag)
HANDLER(OnEndDrag)
HANDLER(OnPointerDown)
HANDLER(OnPointerUp)
HANDLER(OnPointerExit)
#undef HANDLER

MemberOptions eventData() { return MemberOptions{"eventData"}.withType(0, kPointerEventData); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_toucher>("", "ky_toucher")
      .base<engine::Behaviour>()
      .addable()
      .property<&get_event_move, &set_event_move>("event_move")
      .property<&get_event_down, &set_event_down>("event_down")
      .property<&get_event_mBegin, &set_event_mBegin>("event_mBegin")
      .property<&get_event_up, &set_event_up>("event_up")
      .property<&get_event_pUp, &set_event_pUp>("event_pUp")
      .property<&get_event_exit, &set_event_exit>("event_exit")
      .property<&get_beginPos, &set_beginPos>("beginPos")
      .property<&get_lastPos, &set_lastPos>("lastPos")
      .property<&get_deltaPos, &set_deltaPos>("deltaPos")
      .method<&OnBeginDrag>("OnBeginDrag", eventData())
      .method<&OnDrag>("OnDrag", eventData())
      .method<&OnEndDrag>("OnEndDrag", eventData())
      .method<&OnPointerDown>("OnPointerDown", eventData())
      .method<&OnPointerUp>("OnPointerUp", eventData())
      .method<&OnPointerExit>("OnPointerExit", eventData())
      .staticMethod<&ky_toucher::ViewToCanvas>("ViewToCanvas", {"x", "y", "z"})
      .staticMethod<&ky_toucher::ScreenH>("ScreenH");
}
