// resetShader: a shader name kept on an object for the scripts.
#include "module/ui/reset_shader.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<resetShader>("", "resetShader")
      .doc("Keeps a shader name on an object for the scripts; it does nothing itself.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&resetShader::shader_name)>(
          "shader_name", scripting::doc("The shader name kept (empty at first)."));
}
