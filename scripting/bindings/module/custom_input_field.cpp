// CustomInputField: the input field that tells the scripts when it is selected and
// deselected, and its select and deselect handlers.
#include "module/ui/custom_input_field.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using scripting_ui::EventData;
using scripting_ui::eventData;

std::function<void()> onSelect(const CustomInputField& field) { return field.onSelect; }
void setOnSelect(CustomInputField& field, std::function<void()> action) { field.onSelect = std::move(action); }
std::function<void()> onDeselect(const CustomInputField& field) { return field.onDeselect; }
void setOnDeselect(CustomInputField& field, std::function<void()> action) { field.onDeselect = std::move(action); }
void selectWith(CustomInputField& field, const EventData& data) { field.OnSelect(eventData(data)); }
void deselectWith(CustomInputField& field, const EventData& data) { field.OnDeselect(eventData(data)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<CustomInputField>("", "CustomInputField")
      .base<engine::InputField>()
      .addable()
      .property<&onSelect, &setOnSelect>("onSelect")
      .property<&onDeselect, &setOnDeselect>("onDeselect")
      .method<&selectWith>("OnSelect", {"eventData"})
      .method<&deselectWith>("OnDeselect", {"eventData"});
}
