#pragma once
// A material: a shader (set directly or found by name) and its property values (float,
// colour, vector, texture, matrix) by property id, with the keywords its shader is compiled
// with. Values the material lacks come from the player's global shader values, then from
// the shader's declared defaults.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/shader.h"
#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"

namespace engine {

class Material : public Asset {
 public:
  explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}
  explicit Material(Shader* shader);
  // A copy of every value and keyword of source, with its shader.
  Material(const Material& source);
  Material& operator=(const Material&) = delete;

  // A new material in the current player's asset store.
  static Material* Create(Shader* shader);
  static Material* Create(const Material& source);

  const std::string& shaderName() const { return shaderName_; }
  void setShaderName(std::string name);
  // The shader set on the material, else the live shader of its name, else null.
  Shader* shader() const;
  void setShader(Shader* shader);

  // The shader's queue unless set; -1 means "from the shader".
  int renderQueue() const;
  void setRenderQueue(int queue) {
    renderQueue_ = queue;
    touch();
  }

  bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value);
  int GetInt(const std::string& name) const { return int(GetFloat(name)); }
  void SetInt(const std::string& name, int value) { SetFloat(name, float(value)); }
  void SetInt(int id, int value) { SetFloat(id, float(value)); }

  Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  void SetColor(const std::string& name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int id, const Color& value);

  Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  void SetVector(const std::string& name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
  void SetVector(int id, const Vector4& value);

  Matrix4x4 GetMatrix(const std::string& name) const { return GetMatrix(Shader::PropertyToID(name)); }
  Matrix4x4 GetMatrix(int id) const;
  void SetMatrix(const std::string& name, const Matrix4x4& value) { SetMatrix(Shader::PropertyToID(name), value); }
  void SetMatrix(int id, const Matrix4x4& value);

  Texture* GetTexture(const std::string& name) const { return GetTexture(Shader::PropertyToID(name)); }
  Texture* GetTexture(int id) const;
  void SetTexture(const std::string& name, Texture* texture) { SetTexture(Shader::PropertyToID(name), texture); }
  void SetTexture(int id, Texture* texture);

  // _Color and _MainTex.
  Color color() const { return GetColor(kColorId()); }
  void setColor(const Color& value) { SetColor(kColorId(), value); }
  Texture* mainTexture() const { return GetTexture(kMainTexId()); }
  void setMainTexture(Texture* texture) { SetTexture(kMainTexId(), texture); }

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
  std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }
  void setShaderKeywords(const std::vector<std::string>& keywords);

  // Takes every value of source that this material's shader declares (all of them when the
  // shader declares none).
  void CopyPropertiesFromMaterial(const Material& source);

  // Grows with every change; the drawing layer rebuilds what depends on it.
  std::uint64_t revision() const { return revision_; }

  // What the drawing layer reads: values the material holds.
  const std::map<int, float>& floats() const { return floats_; }
  const std::map<int, Vector4>& vectors() const { return vectors_; }  // colours too
  const std::map<int, Matrix4x4>& matrices() const { return matrices_; }
  const std::map<int, Ref<Texture>>& textures() const { return textures_; }

  static int kColorId();
  static int kMainTexId();

 protected:
  void dropReferences() override {
    textures_.clear();
    shader_.reset();
  }

 private:
  void touch() { ++revision_; }

  std::string shaderName_;
  Ref<Shader> shader_;
  int renderQueue_ = -1;
  std::map<int, float> floats_;
  std::map<int, Vector4> vectors_;
  std::map<int, bool> colorIds_;  // which vectors were set as colours
  std::map<int, Matrix4x4> matrices_;
  std::map<int, Ref<Texture>> textures_;
  std::set<std::string> keywords_;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
