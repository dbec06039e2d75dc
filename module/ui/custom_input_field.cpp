/*
 * Adds optional callbacks to the selection events; they run only after the base class call has
 * returned.
 */
#include "module/ui/custom_input_field.h"

void CustomInputField::OnSelect(engine::BaseEventData& eventData) {
  engine::InputField::OnSelect(eventData);
  if (onSelect) onSelect();
}

void CustomInputField::OnDeselect(engine::BaseEventData& eventData) {
  engine::InputField::OnDeselect(eventData);
  if (onDeselect) onDeselect();
}
