// Engine.EventSystems.BaseEventData and PointerEventData: what scripts hand to the pointer
// and selection handlers they call.
#include "scripting/bindings/ui/event_data_values.h"

#include "engine/core/exception.h"
#include "scripting/binding/binding_unit.h"

namespace scripting_ui {

engine::BaseEventData& eventData(const EventData& data) {
  if (!data) throw engine::ArgumentNullException(engine::ParamName("eventData"));
  return *data;
}

engine::PointerEventData& pointerEventData(const EventData& data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(&eventData(data));
  if (!pointer) throw engine::InvalidCastException("Specified cast is not valid.");
  return *pointer;
}

}  // namespace scripting_ui

namespace {

using engine::BaseEventData;
using engine::PointerEventData;
using engine::Vector2;
using Button = PointerEventData::InputButton;

void attachBase(MonoObject* self) {
  scripting::attachNativeValue(self, scripting_ui::EventData(std::make_shared<BaseEventData>()));
}
void attachPointer(MonoObject* self) {
  scripting::attachNativeValue(self, scripting_ui::EventData(std::make_shared<PointerEventData>()));
}

bool used(const BaseEventData& data) { return data.used(); }
void use(BaseEventData& data) { data.Use(); }
void reset(BaseEventData& data) { data.Reset(); }

// Members of PointerEventData take the shared base the script object carries.
PointerEventData& pointer(BaseEventData& data) {
  auto* p = dynamic_cast<PointerEventData*>(&data);
  if (!p) throw engine::InvalidCastException("Specified cast is not valid.");
  return *p;
}

#define POINTER_FIELD(Field)                                      \
  auto get_##Field(BaseEventData& d) { return pointer(d).Field; } \
  void set_##Field(BaseEventData& d, decltype(PointerEventData::Field) v) { pointer(d).Field = v; }
POINTER_FIELD(pointerId)
POINTER_FIELD(button)
POINTER_FIELD(position)
POINTER_FIELD(delta)
POINTER_FIELD(pressPosition)
POINTER_FIELD(clickCount)
POINTER_FIELD(clickTime)
POINTER_FIELD(dragging)
POINTER_FIELD(eligibleForClick)
POINTER_FIELD(useDragThreshold)
#undef POINTER_FIELD

engine::GameObject* pointerEnter(BaseEventData& d) { return pointer(d).pointerEnter.tryGet(); }
engine::GameObject* pointerPress(BaseEventData& d) { return pointer(d).pointerPress.tryGet(); }
engine::GameObject* pointerDrag(BaseEventData& d) { return pointer(d).pointerDrag.tryGet(); }
bool isPointerMoving(BaseEventData& d) { return pointer(d).IsPointerMoving(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<BaseEventData>("Engine.EventSystems", "BaseEventData")
      .staticMethod<&attachBase>("AttachBase", scripting::internalMember())
      .staticMethod<&attachPointer>("AttachPointer", scripting::internalMember())
      .property<&used>("used")
      .method<&use>("Use")
      .method<&reset>("Reset");

  table.bindEnum<Button>("Engine.EventSystems", "PointerEventData.InputButton",
                         {{"Left", 0}, {"Right", 1}, {"Middle", 2}});

  table.bindClass<PointerEventData>("Engine.EventSystems", "PointerEventData")
      .base<BaseEventData>()
      .property<&get_pointerId, &set_pointerId>("pointerId")
      .property<&get_button, &set_button>("button")
      .property<&get_position, &set_position>("position")
      .property<&get_delta, &set_delta>("delta")
      .property<&get_pressPosition, &set_pressPosition>("pressPosition")
      .property<&get_clickCount, &set_clickCount>("clickCount")
      .property<&get_clickTime, &set_clickTime>("clickTime")
      .property<&get_dragging, &set_dragging>("dragging")
      .property<&get_eligibleForClick, &set_eligibleForClick>("eligibleForClick")
      .property<&get_useDragThreshold, &set_useDragThreshold>("useDragThreshold")
      .property<&pointerEnter>("pointerEnter")
      .property<&pointerPress>("pointerPress")
      .property<&pointerDrag>("pointerDrag")
      .method<&isPointerMoving>("IsPointerMoving");
}
