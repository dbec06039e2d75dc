// ky_input: the tap area that asks the host for text input, its rectangle and its toucher.
#include "module/ui/ky_input.h"

#include "engine/core/rect_transform.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

// Gives scripts a native text-input tap area as an addable engine::Behaviour, with its rectangle,
// its toucher and the request itself as members. A press through toucher and a direct script call
// both end in the same EnableInput. The member pointers are checked when compiling, but the quoted
// names are not, so renaming one changes what scripts must call.
SCRIPT_BINDINGS(table) {
  table.bindClass<ky_input>("", "ky_input")
      .doc("A tap area that asks the host app for text input: a press on it sends \"enableinput\" on the channel "
           "\"ky_input\". What the host answers on that channel is dropped.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_input::rTransform)>(
          "rTransform", scripting::doc("The area's own screen rectangle, added when the object had none."))
      .property<SCRIPTING_FIELD(&ky_input::toucher)>(
          "toucher", scripting::doc("The object's ky_toucher (added when missing), whose press runs EnableInput."))
      .method<&ky_input::EnableInput>(
          "EnableInput", scripting::doc("Sends the host the request \"enableinput\" on the channel \"ky_input\" "
                                        "(with an empty map), first registering a listener that drops every answer "
                                        "on that channel."));
}
