// Engine.EventSystems.BaseEventData and PointerEventData: what scripts hand to the pointer
// and selection handlers they call.
#include "scripting/bindings/ui/event_data_values.h"

#include "engine/core/exception.h"
#include "scripting/binding/binding_unit.h"

namespace scripting_ui {

// Gives scripts the event data that UI handlers receive and turns it back into engine references.
// The script objects carry one shared pointer to the base type, whether they hold plain or pointer
// data, so the real kind is known only from the object's dynamic type. Creation goes through the
// two attach functions; later calls reach the members as a base reference, and pointer members
// cast it down first. The two functions in scripting_ui do the same for handler arguments, with a
// null check in front. The reference returned holds no share, so the caller's pointer must outlive
// its use.
engine::BaseEventData& eventData(const EventData& data) {
  if (!data) throw engine::ArgumentNullException(engine::ParamName("eventData"));
  return *data;
}

// Going through eventData first keeps the two failures apart: null raises ArgumentNullException,
// and only data that exists but is of another kind reaches the cast check.
engine::PointerEventData& pointerEventData(const EventData& data) {
  // The pointer form of dynamic_cast yields null on a mismatch, where the reference form would
  // throw std::bad_cast instead of the engine's exception.
  auto* pointer = dynamic_cast<engine::PointerEventData*>(&eventData(data));
  // Reached, for example, when a script passes a plain BaseEventData it made itself to a pointer
  // handler.
  if (!pointer) throw engine::InvalidCastException("Specified cast is not valid.");
  return *pointer;
}

}  // namespace scripting_ui

namespace {

using engine::BaseEventData;
using engine::PointerEventData;
using engine::Vector2;
using Button = PointerEventData::InputButton;

// The script object gets its own share of fresh data, which lives as long as any holder keeps a
// share.
void attachBase(MonoObject* self) {
  scripting::attachNativeValue(self, scripting_ui::EventData(std::make_shared<BaseEventData>()));
}
void attachPointer(MonoObject* self) {
  // The conversion to EventData matters: it stores the pointer under the base type registered as a
  // native value, not as a shared_ptr to PointerEventData. The object still keeps its pointer
  // type, so the later downcasts succeed.
  scripting::attachNativeValue(self, scripting_ui::EventData(std::make_shared<PointerEventData>()));
}

// These three take the base as it is, so they work for plain and pointer data alike.
bool used(const BaseEventData& data) { return data.used(); }
void use(BaseEventData& data) { data.Use(); }
void reset(BaseEventData& data) { data.Reset(); }

// Members of PointerEventData take the shared base the script object carries.
PointerEventData& pointer(BaseEventData& data) {
  // Objects made by attachPointer pass this cast; those made by attachBase give null and end in
  // the exception below.
  auto* p = dynamic_cast<PointerEventData*>(&data);
  if (!p) throw engine::InvalidCastException("Specified cast is not valid.");
  return *p;
}

// Defines a getter and setter pair for one field. The getter's auto return type makes a copy, so
// changing a returned position leaves the event untouched until it is assigned back. The setter
// takes the field's declared type and writes to the shared object, where other holders see the
// change.
#define POINTER_FIELD(Field)                                      \
  auto get_##Field(BaseEventData& d) { return pointer(d).Field; } \
  void set_##Field(BaseEventData& d, decltype(PointerEventData::Field) v) { pointer(d).Field = v; }
// Each name here must match a get_ and set_ pair in the property list below;
// POINTER_FIELD(clickCount), for instance, yields get_clickCount and set_clickCount. A new field
// needs both entries.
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
// Written by hand because the macro's getter would return the stored member itself, while scripts
// need the plain object pointer that tryGet gives, or null. There is no setter.
engine::GameObject* pointerPress(BaseEventData& d) { return pointer(d).pointerPress.tryGet(); }
engine::GameObject* pointerDrag(BaseEventData& d) { return pointer(d).pointerDrag.tryGet(); }
bool isPointerMoving(BaseEventData& d) { return pointer(d).IsPointerMoving(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // Both attach functions sit on the base class as internal members, one for each kind of data a
  // script can create.
  table.bindClass<BaseEventData>("Engine.EventSystems", "BaseEventData")
      .doc(
          "What the event system hands to UI handlers. The engine keeps the data; a script may make its own to "
          "call handlers with.")
      .staticMethod<&attachBase>("AttachBase", scripting::internalMember())
      .staticMethod<&attachPointer>("AttachPointer", scripting::internalMember())
      .property<&used>("used", scripting::doc("Whether a handler marked the event used; nothing in the dispatch "
                                              "stops for it."))
      .method<&use>("Use", scripting::doc("Marks the event used."))
      .method<&reset>("Reset", scripting::doc("Clears the used mark."));

  // Left is 0 and also serves touches, so a handler that accepts only Left responds to fingers
  // too.
  table
      .bindEnum<Button>("Engine.EventSystems", "PointerEventData.InputButton",
                        {{"Left", 0, "The primary button (and every finger)."},
                         {"Right", 1, "The secondary button."},
                         {"Middle", 2, "The middle button."}})
      .doc("The pointer button an event is for.");

  // Inherits used, Use and Reset from the base binding. The accessors take BaseEventData, not
  // PointerEventData, because that is the type of the value the object carries. The three object
  // properties and IsPointerMoving cannot be written from scripts.
  table.bindClass<PointerEventData>("Engine.EventSystems", "PointerEventData")
      .doc("The state of one pointer (mouse or finger) across its press, drag and release.")
      .base<BaseEventData>()
      .property<&get_pointerId, &set_pointerId>("pointerId", scripting::doc("The finger's identifier, or the mouse "
                                                                            "pointer's."))
      .property<&get_button, &set_button>("button", scripting::doc("Which button the event is for (Left for a "
                                                                   "finger)."))
      .property<&get_position, &set_position>("position", scripting::doc("The pointer's position in screen pixels "
                                                                         "from the lower-left corner."))
      .property<&get_delta, &set_delta>("delta", scripting::doc("How far the pointer moved since the last frame, "
                                                                "in pixels."))
      .property<&get_pressPosition, &set_pressPosition>("pressPosition",
                                                        scripting::doc("Where the press began, in screen pixels."))
      .property<&get_clickCount, &set_clickCount>("clickCount", scripting::doc("How many presses in a row on one "
                                                                               "object (a double click counts 2)."))
      .property<&get_clickTime, &set_clickTime>("clickTime", scripting::doc("When the last press happened, in "
                                                                            "unscaled seconds; presses on one "
                                                                            "object within 0.3 s count up "
                                                                            "clickCount."))
      .property<&get_dragging, &set_dragging>("dragging", scripting::doc("Whether the pointer is dragging."))
      .property<&get_eligibleForClick, &set_eligibleForClick>(
          "eligibleForClick", scripting::doc("Whether a release now would be a click (no drag began)."))
      .property<&get_useDragThreshold, &set_useDragThreshold>(
          "useDragThreshold", scripting::doc("Whether a drag begins only after the pointer moved past the drag "
                                             "threshold (true by default)."))
      .property<&pointerEnter>("pointerEnter", scripting::doc("The object under the pointer that was last told it "
                                                              "was entered, or null."))
      .property<&pointerPress>("pointerPress", scripting::doc("The object that took the press, or null."))
      .property<&pointerDrag>("pointerDrag", scripting::doc("The object that takes the drag, found at the press, or "
                                                            "null."))
      .method<&isPointerMoving>("IsPointerMoving", scripting::doc("Whether the pointer moved since the last "
                                                                  "frame."));
}
