// CustomInputField: the input field that tells the scripts when it is selected and
// deselected, and its select and deselect handlers.
#include "module/ui/custom_input_field.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;
using scripting_ui::eventData;

void selectWith(CustomInputField& field, const EventData& data) { field.OnSelect(eventData(data)); }
void deselectWith(CustomInputField& field, const EventData& data) { field.OnDeselect(eventData(data)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<CustomInputField>("", "CustomInputField")
      .base<engine::InputField>()
      .addable()
      .property<SCRIPTING_FIELD(&CustomInputField::onSelect)>("onSelect")
      .property<SCRIPTING_FIELD(&CustomInputField::onDeselect)>("onDeselect")
      .method<&selectWith>("OnSelect", {"eventData"})
      .method<&deselectWith>("OnDeselect", {"eventData"});
}
