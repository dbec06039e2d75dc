#pragma once
// An input field that tells the scripts when it gains and loses the selection, after the
// field's own handling.

#include <functional>

#include "engine/ui/input_field.h"

class CustomInputField : public engine::InputField {
 public:
  std::function<void()> onSelect;
  std::function<void()> onDeselect;

  void OnSelect(engine::BaseEventData& eventData) override;
  void OnDeselect(engine::BaseEventData& eventData) override;
};
