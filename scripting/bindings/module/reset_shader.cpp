// resetShader: a shader name kept on an object for the scripts.
#include "module/ui/reset_shader.h"

#include "scripting/binding/binding_unit.h"

namespace {

std::string shaderName(const resetShader& holder) { return holder.shader_name; }
void setShaderName(resetShader& holder, std::string value) { holder.shader_name = std::move(value); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<resetShader>("", "resetShader")
      .base<engine::Behaviour>()
      .addable()
      .property<&shaderName, &setShaderName>("shader_name");
}
