#pragma once
// Makes GL ready to draw with a material: its shader's program for its keywords, every
// uniform from the material, the player's globals or the shader's defaults, and the render
// state with its property-driven settings resolved.

#include "engine/math/matrix4x4.h"
#include "engine/render/shader_program.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Shader;
class Texture;
struct RenderState;

struct DrawTransforms {
  Matrix4x4 model = Matrix4x4::identity();
  Matrix4x4 view = Matrix4x4::identity();
  Matrix4x4 projection = Matrix4x4::identity();
};

// A null material, or one whose shader is missing or failed, draws with the error shader.
// With replaceMainTexture, _MainTex samples mainTexture (white when null) whatever the
// material holds: a UI graphic's sprite drawn with a shared material. pass names the
// shader's pass (it must exist); the values of block, when given, come before the
// material's.
const ShaderProgram& BindMaterial(const Material* material, const DrawTransforms& transforms,
                                  bool replaceMainTexture = false, Texture* mainTexture = nullptr, int pass = 0,
                                  const MaterialPropertyBlock* block = nullptr);

// How many passes a draw with the material makes for a requested pass: every pass of its
// shader for -1 (one for a missing shader), else one. A pass the shader does not have
// throws ArgumentException.
int PassesToDraw(const Material* material, int pass);

// A float the material's state reads: the material's value, else the global, else the
// shader's default, else 0.
float MaterialFloat(const Material* material, const Shader* shader, int id);

}  // namespace engine
