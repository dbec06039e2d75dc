// ky_input: the tap area that asks the host for text input, its rectangle and its toucher.
#include "module/ui/ky_input.h"

#include "engine/core/rect_transform.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_input>("", "ky_input")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_input::rTransform)>("rTransform")
      .property<SCRIPTING_FIELD(&ky_input::toucher)>("toucher")
      .method<&ky_input::EnableInput>("EnableInput");
}
