/*
 * Holds a shader name and four separate tables of named values, one for each property type. The
 * shader is kept by name and looked up on each shader() call, so a new name or a newly loaded
 * shader takes effect at the next call.
 */
#pragma once
// A material as data: a shader, found by name, and named float, colour, vector and texture
// properties.

#include <string>

#include "engine/content/asset.h"
#include "engine/content/shader.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/image/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Material : public Asset {
 public:
  explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

  const std::string& shaderName() const { return shaderName_; }
  void setShaderName(std::string name) { shaderName_ = std::move(name); }
  // The live shader of that name, or null.
  Shader* shader() const { return Shader::Find(shaderName_); }

  bool HasProperty(const std::string& name) const;
  // Getters do not fail on an unknown name: this one gives 0, the colour and vector ones a
  // default-constructed value. HasProperty tells a missing entry from a stored default.
  float GetFloat(const std::string& name) const { return floats_.GetValueOrDefault(name, 0.0f); }
  void SetFloat(const std::string& name, float value) { floats_.Set(name, value); }
  Color GetColor(const std::string& name) const { return colors_.GetValueOrDefault(name, Color()); }
  void SetColor(const std::string& name, const Color& value) { colors_.Set(name, value); }
  Vector4 GetVector(const std::string& name) const {
    return vectors_.GetValueOrDefault(name, Vector4());
  }
  void SetVector(const std::string& name, const Vector4& value) { vectors_.Set(name, value); }
  Texture2D* GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, Texture2D* texture) {
    textures_.Set(name, Ref<Texture2D>(texture));
  }

 protected:
  // Empties only the table that refers to other assets; the shader name and plain values stay.
  void dropReferences() override { textures_.Clear(); }

 private:
  std::string shaderName_;
  // The tables are independent, so one name can have both a float and a colour.
  OrderedDictionary<std::string, float> floats_;
  OrderedDictionary<std::string, Color> colors_;
  OrderedDictionary<std::string, Vector4> vectors_;
  OrderedDictionary<std::string, Ref<Texture2D>> textures_;
};

}  // namespace engine
