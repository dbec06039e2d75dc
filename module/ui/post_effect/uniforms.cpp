/*
 * Defines the shared shader property numbers by asking the engine for each name during static
 * initialisation.
 */
#include "module/ui/post_effect/uniforms.h"

#include "engine/content/shader.h"

namespace PostEffect {

using engine::Shader;

const std::string Uniforms::Shader_ABName = "shader/posteffect.ab";
// Static initialisers in other source files may run before these, so they must not rely on the
// values. The quoted name is what has to match the shader; the member name may differ, as
// attenDisID does.
const int Uniforms::_MainTex = Shader::PropertyToID("_MainTex");
const int Uniforms::_Color = Shader::PropertyToID("_Color");
const int Uniforms::_ColorMask = Shader::PropertyToID("_ColorMask");
const int Uniforms::_CullMode = Shader::PropertyToID("_CullMode");
const int Uniforms::_DepthComp = Shader::PropertyToID("_DepthComp");
const int Uniforms::_SrcFactor = Shader::PropertyToID("_SrcFactor");
const int Uniforms::_DstFactor = Shader::PropertyToID("_DstFactor");
const int Uniforms::_BlurSize = Shader::PropertyToID("_BlurSize");
const int Uniforms::_BlurTempRT = Shader::PropertyToID("_BlurTempRT");
const int Uniforms::_Extrude = Shader::PropertyToID("_Extrude");
const int Uniforms::attenDisID = Shader::PropertyToID("_AttenDis");
const int Uniforms::localPlayerWorldPosID = Shader::PropertyToID("_localPlayerWorldPos");

}  // namespace PostEffect
