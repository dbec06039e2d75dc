/*
 * Wires a press on the object's toucher to a text input request to the host: Awake sets up the
 * callback, and each press runs EnableInput.
 */
#include "module/ui/ky_input.h"

#include "engine/core/game_object.h"
#include "module/framework/ky_native.h"

namespace {

constexpr const char* kChannel = "ky_input";

void dropMessage(const kyFramework::Json&) {}

}  // namespace

void ky_input::Awake() {
  rTransform = engine::Ref<engine::RectTransform>(gameObject()->EnsureRectTransform());
  ky_toucher* own = GetComponent<ky_toucher>();
  if (!own) own = gameObject()->AddComponent<ky_toucher>();
  toucher = engine::Ref<ky_toucher>(own);
  // The callback holds a Ref and not a bare this, so a press that comes after this component is
  // gone does nothing.
  engine::Ref<ky_input> self(this);
  own->event_down = [self](engine::Vector2) {
    if (ky_input* input = self.tryGet()) input->EnableInput();
  };
}

void ky_input::EnableInput() {
  kyFramework::kyNative::AddListener(kChannel, dropMessage);
  kyFramework::StringMap request;
  kyFramework::kyNative::SendToNative(kChannel, "enableinput", &request);
}
