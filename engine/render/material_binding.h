#pragma once
// Makes GL ready to draw with a material: its shader's program for its keywords, every
// uniform from the material, the player's globals or the shader's defaults, and the render
// state with its property-driven settings resolved.

#include "engine/math/matrix4x4.h"
#include "engine/render/shader_program.h"

namespace engine {

class Material;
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
// material holds: a UI graphic's sprite drawn with a shared material.
const ShaderProgram& BindMaterial(const Material* material, const DrawTransforms& transforms,
                                  bool replaceMainTexture = false, Texture* mainTexture = nullptr);

// A float the material's state reads: the material's value, else the global, else the
// shader's default, else 0.
float MaterialFloat(const Material* material, const Shader* shader, int id);

}  // namespace engine
