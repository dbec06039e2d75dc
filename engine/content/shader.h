#pragma once
// A shader: its name (what materials and Find look it up by), its declared properties, and
// one or more passes, each with GLSL ES 3.00 vertex and fragment source and a render state.
// A shader without source is data only: what it draws is the error shader's magenta.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"
#include "engine/content/render_state.h"

namespace engine {

struct Color;
struct Vector4;
struct Matrix4x4;
class Texture;

// One draw of a shader: what a material draws with for that pass index.
struct ShaderPass {
  std::string vertexSource;
  std::string fragmentSource;
  RenderState state;
  bool hasSource() const { return !vertexSource.empty() && !fragmentSource.empty(); }
};

class Shader : public Asset {
 public:
  Shader(std::string shaderName, nlohmann::ordered_json properties) : properties_(std::move(properties)), passes_(1) {
    setName(std::move(shaderName));
  }
  Shader(std::string shaderName, nlohmann::ordered_json properties, std::string vertexSource,
         std::string fragmentSource, RenderState state)
      : properties_(std::move(properties)),
        passes_{ShaderPass{std::move(vertexSource), std::move(fragmentSource), std::move(state)}} {
    setName(std::move(shaderName));
  }
  // At least one pass: an empty list stands for one pass without source.
  Shader(std::string shaderName, nlohmann::ordered_json properties, std::vector<ShaderPass> passes)
      : properties_(std::move(properties)), passes_(std::move(passes)) {
    if (passes_.empty()) passes_.resize(1);
    setName(std::move(shaderName));
  }

  // Name to type ("float", "color", "vector", "texture", "matrix"), or name to
  // {"type", "default"}.
  const nlohmann::ordered_json& properties() const { return properties_; }
  // The first pass's source and state.
  const std::string& vertexSource() const { return passes_.front().vertexSource; }
  const std::string& fragmentSource() const { return passes_.front().fragmentSource; }
  const RenderState& renderState() const { return passes_.front().state; }
  bool hasSource() const { return passes_.front().hasSource(); }
  int renderQueue() const { return passes_.front().state.queue; }

  int passCount() const { return int(passes_.size()); }
  // Index-checked: a pass the shader does not have throws ArgumentException.
  const ShaderPass& pass(int index) const;

  // The shader of that name: the first live one among the current player's assets, else
  // the built-in one, else null.
  static Shader* Find(const std::string& name);
  // The process-wide number of a property name; the same name always gives the same number.
  static int PropertyToID(const std::string& name);
  static const std::string& PropertyName(int id);

  // Values of the current player that every material lacking the property draws with.
  static void SetGlobalFloat(const std::string& name, float value);
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalColor(const std::string& name, const Color& value);
  static void SetGlobalVector(const std::string& name, const Vector4& value);
  static void SetGlobalVector(int id, const Vector4& value);
  static void SetGlobalMatrix(const std::string& name, const Matrix4x4& value);
  static void SetGlobalTexture(const std::string& name, Texture* texture);
  static void SetGlobalTexture(int id, Texture* texture);
  static float GetGlobalFloat(const std::string& name);
  static Vector4 GetGlobalVector(const std::string& name);
  static Texture* GetGlobalTexture(const std::string& name);

  // Reads the source and state of a shader asset's JSON (see docs/bundles.md); false with
  // the reason in error when a state value is not understood.
  static bool ReadRenderState(const nlohmann::ordered_json& json, RenderState& state, std::string& error);

 private:
  nlohmann::ordered_json properties_;
  std::vector<ShaderPass> passes_;
};

}  // namespace engine
