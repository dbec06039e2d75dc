/*
 * Makes a material ready to draw: picks the shader program for its keywords and pass, fills the
 * uniforms and sets the GL render state. A value is looked for in the property block where one
 * applies, then the material, the current player's globals and the shader's declared defaults, and
 * last a built-in fallback. Render state values go through MaterialFloat, which skips the block,
 * so a block can change uniforms but not blending, depth or stencil. Callers use PassesToDraw to
 * learn how many times to bind and draw.
 */
#include "engine/render/material_binding.h"

#include <map>

#include "engine/content/material.h"
#include "engine/core/exception.h"
#include "engine/render/global_shader_values.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material_property_block.h"

namespace engine {
namespace {

// The defaults a shader declares, read once per shader.
struct Defaults {
  std::map<int, float> floats;
  std::map<int, Vector4> vectors;
  std::map<int, bool> blackTextures;
};

// Parses the shader's properties on the first request and keeps the result by instance id, so
// later edits to them are not seen. References stay valid as other shaders are added, since
// std::map does not move its entries.
const Defaults& defaultsOf(const Shader* shader) {
  static std::map<int, Defaults> all;
  static const Defaults none;
  if (!shader) return none;
  auto [it, added] = all.try_emplace(shader->GetInstanceID());
  if (!added) return it->second;
  Defaults& d = it->second;
  // The empty entry stays in the map, so a shader without declared properties is not examined
  // again.
  if (!shader->properties().is_object()) return d;
  for (const auto& [name, spec] : shader->properties().items()) {
    if (!spec.is_object() || !spec.contains("default")) continue;
    const int id = Shader::PropertyToID(name);
    const auto& value = spec["default"];
    if (value.is_number()) {
      d.floats[id] = value.get<float>();
    } else if (value.is_array()) {
      float v[4] = {0, 0, 0, 0};
      // Missing or non-numeric components stay 0 and those past the fourth are ignored: [1, 0.5]
      // becomes (1, 0.5, 0, 0).
      for (std::size_t i = 0; i < 4 && i < value.size(); ++i)
        if (value[i].is_number()) v[i] = value[i].get<float>();
      d.vectors[id] = Vector4(v[0], v[1], v[2], v[3]);
    } else if (value.is_string() && value.get<std::string>() == "black") {
      d.blackTextures[id] = true;
    }
  }
  return d;
}

// Returns a pointer so that an absent id (null) differs from a stored zero, which must stop the
// search through the fallbacks.
template <class T, class Map>
const T* lookup(const Map& map, int id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

// The float is truncated to an int, and numbers without a case compare as GL_ALWAYS.
GLenum glCompare(float value) {
  switch (int(value)) {
    case 1:
      return GL_NEVER;
    case 2:
      return GL_LESS;
    case 3:
      return GL_EQUAL;
    case 4:
      return GL_LEQUAL;
    case 5:
      return GL_GREATER;
    case 6:
      return GL_NOTEQUAL;
    case 7:
      return GL_GEQUAL;
    default:
      return GL_ALWAYS;
  }
}

GLenum glStencilOperation(float value) {
  switch (int(value)) {
    case 1:
      return GL_ZERO;
    case 2:
      return GL_REPLACE;
    case 3:
      return GL_INCR;
    case 4:
      return GL_DECR;
    case 5:
      return GL_INVERT;
    case 6:
      return GL_INCR_WRAP;
    case 7:
      return GL_DECR_WRAP;
    default:
      return GL_KEEP;
  }
}

// 1 has no case of its own and gets GL_ONE from the default. A source of 5 with a destination of
// 10 gives the usual alpha blend, GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA.
GLenum glBlend(float value) {
  switch (int(value)) {
    case 0:
      return GL_ZERO;
    case 2:
      return GL_DST_COLOR;
    case 3:
      return GL_SRC_COLOR;
    case 4:
      return GL_ONE_MINUS_DST_COLOR;
    case 5:
      return GL_SRC_ALPHA;
    case 6:
      return GL_ONE_MINUS_SRC_COLOR;
    case 7:
      return GL_DST_ALPHA;
    case 8:
      return GL_ONE_MINUS_DST_ALPHA;
    case 9:
      return GL_SRC_ALPHA_SATURATE;
    case 10:
      return GL_ONE_MINUS_SRC_ALPHA;
    default:
      return GL_ONE;
  }
}

// Sets or disables each kind of state it covers, because GL state persists and would otherwise
// leak in from the previous draw.
void applyState(const RenderState& s, const Material* m, const Shader* shader) {
  // A state value is either a constant or names a property. The property id is looked up once and
  // kept in the value itself, so later draws skip the name lookup.
  auto value = [&](const StateValue& v) {
    if (v.property.empty()) return v.constant;
    if (v.propertyId < 0) v.propertyId = Shader::PropertyToID(v.property);
    return MaterialFloat(m, shader, v.propertyId);
  };
  if (s.blend) {
    glEnable(GL_BLEND);
    glBlendFunc(glBlend(value(s.srcBlend)), glBlend(value(s.dstBlend)));
  } else {
    glDisable(GL_BLEND);
  }
  const float zTest = value(s.zTest);
  if (zTest == float(CompareFunction::Disabled) || zTest == float(CompareFunction::Always)) {
    glDisable(GL_DEPTH_TEST);
  } else {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(glCompare(zTest));
  }
  // The depth and colour masks stay in force after the draw and also limit glClear, so code that
  // clears afterwards has to set them first.
  glDepthMask(value(s.zWrite) != 0.0f ? GL_TRUE : GL_FALSE);
  const int cull = int(value(s.cull));
  if (cull == int(CullMode::Off)) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    // Any value other than Off and Front culls back faces. Which winding counts as front is set
    // elsewhere with glFrontFace.
    glCullFace(cull == int(CullMode::Front) ? GL_FRONT : GL_BACK);
  }
  const int mask = int(value(s.colorMask));
  // Bits from high to low are red, green, blue, alpha: 15 writes all four, 14 leaves alpha
  // untouched.
  glColorMask(mask & 8 ? GL_TRUE : GL_FALSE, mask & 4 ? GL_TRUE : GL_FALSE, mask & 2 ? GL_TRUE : GL_FALSE,
              mask & 1 ? GL_TRUE : GL_FALSE);
  const float comp = s.stencil ? value(s.stencilComp) : float(CompareFunction::Always);
  const float pass = s.stencil ? value(s.stencilPass) : float(StencilOp::Keep);
  // Always with Keep neither rejects a pixel nor changes the stencil, so the test can be off.
  if (!s.stencil || (comp == float(CompareFunction::Always) && pass == float(StencilOp::Keep)) ||
      comp == float(CompareFunction::Disabled)) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(glCompare(comp), GLint(value(s.stencilRef)), GLuint(value(s.stencilReadMask)));
  // The stencil changes only where both the stencil and the depth test pass; either failing keeps
  // the stored value.
  glStencilOp(GL_KEEP, GL_KEEP, glStencilOperation(pass));
  glStencilMask(GLuint(value(s.stencilWriteMask)));
}

}  // namespace

// The first place that holds the id wins, even with a value of 0. Outside a player the globals are
// skipped.
float MaterialFloat(const Material* material, const Shader* shader, int id) {
  if (material)
    if (const float* v = lookup<float>(material->floats(), id)) return *v;
  if (auto* globals = GlobalShaderValues::current())
    if (const float* v = lookup<float>(globals->floats, id)) return *v;
  if (const float* v = lookup<float>(defaultsOf(shader).floats, id)) return *v;
  return 0.0f;
}

int PassesToDraw(const Material* material, int pass) {
  Shader* shader = material ? material->shader() : nullptr;
  // A missing shader still counts as one pass.
  if (pass < 0) return shader ? shader->passCount() : 1;
  if (shader)
    shader->pass(pass);  // checks the index
  else if (pass > 0)
    throw ArgumentException("pass " + std::to_string(pass) + " of a missing shader", ParamName("pass"));
  return 1;
}

// Leaves the program in use and its textures bound, so the caller can draw at once. The
// transforms, block and main texture apply to this bind only and are not written to the material.
const ShaderProgram& BindMaterial(const Material* material, const DrawTransforms& t, bool replaceMainTexture,
                                  Texture* mainTexture, int pass, const MaterialPropertyBlock* block) {
  GraphicsDevice& device = GraphicsDevice::instance();
  Shader* shader = material ? material->shader() : nullptr;
  static const std::vector<std::string> noKeywords;
  const ShaderProgram& program = ShaderProgram::For(shader, material ? material->shaderKeywords() : noKeywords, pass);
  glUseProgram(program.program);
  // Applies right to left: model, then view, then projection.
  const Matrix4x4 mvp = t.projection * t.view * t.model;
  // A negative location means the program doesn't use that uniform.
  if (program.model >= 0) glUniformMatrix4fv(program.model, 1, GL_FALSE, t.model.values.data());
  if (program.view >= 0) glUniformMatrix4fv(program.view, 1, GL_FALSE, t.view.values.data());
  if (program.projection >= 0) glUniformMatrix4fv(program.projection, 1, GL_FALSE, t.projection.values.data());
  if (program.mvp >= 0) glUniformMatrix4fv(program.mvp, 1, GL_FALSE, mvp.values.data());
  // Returns before the material's uniforms and state are touched, because shader may be null here
  // and the code below dereferences it. Culling is off so that the error shows from both sides.
  if (program.isErrorShader) {
    RenderState opaque;
    opaque.cull = float(CullMode::Off);
    applyState(opaque, nullptr, nullptr);
    return program;
  }
  const Defaults& defaults = defaultsOf(shader);
  GlobalShaderValues* globals = GlobalShaderValues::current();
  for (const auto& u : program.uniforms) {
    switch (u.type) {
      case GL_FLOAT:
      case GL_INT:
      case GL_BOOL: {
        // The block comes first; MaterialFloat covers the rest of the chain. Integer and bool
        // uniforms get the float truncated, so 2.7 arrives as 2.
        const float* fromBlock = block ? lookup<float>(block->floats(), u.propertyId) : nullptr;
        const float v = fromBlock ? *fromBlock : MaterialFloat(material, shader, u.propertyId);
        if (u.type == GL_FLOAT)
          glUniform1f(u.location, v);
        else
          glUniform1i(u.location, GLint(v));
        break;
      }
      case GL_FLOAT_VEC2:
      case GL_FLOAT_VEC3:
      case GL_FLOAT_VEC4: {
        const Vector4* v = block ? lookup<Vector4>(block->vectors(), u.propertyId) : nullptr;
        if (!v && material) v = lookup<Vector4>(material->vectors(), u.propertyId);
        if (!v && globals) v = lookup<Vector4>(globals->vectors, u.propertyId);
        if (!v) v = lookup<Vector4>(defaults.vectors, u.propertyId);
        static const Vector4 zero(0, 0, 0, 0);
        static const Vector4 st(1, 1, 0, 0);
        const std::string& name = Shader::PropertyName(u.propertyId);
        // Nothing set the vector. A name such as _MainTex_ST gets (1, 1, 0, 0), scale one and
        // offset zero, since a zero scale would collapse the texture coordinates to a point; other
        // names get zero.
        if (!v) v = name.size() > 3 && name.compare(name.size() - 3, 3, "_ST") == 0 ? &st : &zero;
        if (u.type == GL_FLOAT_VEC2)
          glUniform2f(u.location, v->x, v->y);
        else if (u.type == GL_FLOAT_VEC3)
          glUniform3f(u.location, v->x, v->y, v->z);
        else
          glUniform4f(u.location, v->x, v->y, v->z, v->w);
        break;
      }
      case GL_FLOAT_MAT4: {
        // Matrices come from the material or the globals, with identity as the fallback; the block
        // is not consulted.
        const Matrix4x4* m = material ? lookup<Matrix4x4>(material->matrices(), u.propertyId) : nullptr;
        if (!m && globals) m = lookup<Matrix4x4>(globals->matrices, u.propertyId);
        static const Matrix4x4 identity = Matrix4x4::identity();
        glUniformMatrix4fv(u.location, 1, GL_FALSE, (m ? *m : identity).values.data());
        break;
      }
      case GL_SAMPLER_2D: {
        const Ref<Texture>* fromBlock = block ? lookup<Ref<Texture>>(block->textures(), u.propertyId) : nullptr;
        // A block entry wins even when its texture is gone: the globals are then not tried and
        // textureFor supplies white.
        Texture* texture = fromBlock ? fromBlock->tryGet() : material ? material->GetTexture(u.propertyId) : nullptr;
        // The replacement outranks the block and the material, and a null mainTexture draws white
        // instead of falling back to them.
        if (replaceMainTexture && u.propertyId == Material::kMainTexId())
          texture = mainTexture;
        else if (!fromBlock && !texture && globals)
          if (const Ref<Texture>* g = lookup<Ref<Texture>>(globals->textures, u.propertyId)) texture = g->tryGet();
        // The unit is selected before textureFor runs, because textureFor binds and may upload on
        // the active unit and would otherwise overwrite another sampler's texture.
        glActiveTexture(GL_TEXTURE0 + GLenum(u.textureUnit));
        glBindTexture(GL_TEXTURE_2D, device.textureFor(texture));
        glUniform1i(u.location, u.textureUnit);
        break;
      }
      default:
        break;
    }
  }
  // Back to unit 0, so that later texture calls that select no unit work on a known one.
  glActiveTexture(GL_TEXTURE0);
  // The state comes from the same pass as the program, with its named properties read from this
  // material.
  applyState(shader->pass(pass).state, material, shader);
  return program;
}

}  // namespace engine
