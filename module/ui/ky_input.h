#pragma once
// A tap area that asks the host app for text input: a press on it sends "enableinput" on
// the channel "ky_input". What the host answers on that channel is not used.

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "module/ui/ky_toucher.h"

class ky_input : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rTransform;
  engine::Ref<ky_toucher> toucher;

  // Registers the listener of "ky_input" (one that drops every message) and sends the
  // request.
  void EnableInput();

  // Takes the own rectangle and toucher (adding what is missing) and has a press run
  // EnableInput.
  void Awake() override;
};
