// CustomInputField: the input field that tells the scripts when it is selected and
// deselected, and its select and deselect handlers.
#include "module/ui/custom_input_field.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;
using scripting_ui::eventData;

// Lets scripts both hear and drive the selection of an input field. The two adapters take the
// script form of the event data, turn it into the native form with eventData() and forward it to
// the field's handlers. The callbacks are bound straight to the component's fields, so a handler
// called from a script ends in the same callback as one called by the event system.
void selectWith(CustomInputField& field, const EventData& data) { field.OnSelect(eventData(data)); }
void deselectWith(CustomInputField& field, const EventData& data) { field.OnDeselect(eventData(data)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // onSelect and OnSelect differ only in the case of the first letter: the first is the callback
  // slot, the second the handler that calls it. A callback must not call its own handler, or it
  // enters itself again.
  table.bindClass<CustomInputField>("", "CustomInputField")
      .doc("An input field that tells the scripts when it gains and loses the selection.")
      .base<engine::InputField>()
      .addable()
      .property<SCRIPTING_FIELD(&CustomInputField::onSelect)>(
          "onSelect", scripting::doc("Called when the field is selected, after the field's own handling."))
      .property<SCRIPTING_FIELD(&CustomInputField::onDeselect)>(
          "onDeselect", scripting::doc("Called when the field loses the selection, after the field's own handling."))
      .method<&selectWith>("OnSelect", scripting::MemberOptions{"eventData"}.doc(
                                           "The select handler the event system calls: the field's own select "
                                           "handling, then onSelect when set."))
      .method<&deselectWith>("OnDeselect", scripting::MemberOptions{"eventData"}.doc(
                                               "The deselect handler: the field's own handling, then onDeselect "
                                               "when set."));
}
