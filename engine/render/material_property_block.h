#pragma once
// Values that one draw takes over its material's, without touching the material: a shape
// drawn many times with one material, each time in another colour. Floats, vectors (colours
// too) and textures by property id; what the block lacks comes from the material as usual.
// The render state is the material's alone.

#include <map>

#include "engine/content/shader.h"
#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
  }
  bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }

  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
  void SetColor(int id, const Color& value) { vectors_[id] = Vector4(value.r, value.g, value.b, value.a); }
  void SetColor(const std::string& name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  // A null texture is kept as a value: the draw samples white where the block names it.
  void SetTexture(int id, Texture* texture) { textures_[id] = Ref<Texture>(texture); }
  void SetTexture(const std::string& name, Texture* texture) { SetTexture(Shader::PropertyToID(name), texture); }

  bool HasFloat(int id) const { return floats_.count(id) != 0; }
  bool HasVector(int id) const { return vectors_.count(id) != 0; }
  bool HasTexture(int id) const { return textures_.count(id) != 0; }
  float GetFloat(int id) const { return floats_.count(id) ? floats_.at(id) : 0.0f; }
  Vector4 GetVector(int id) const { return vectors_.count(id) ? vectors_.at(id) : Vector4(0, 0, 0, 0); }
  Color GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
  }
  Texture* GetTexture(int id) const { return textures_.count(id) ? textures_.at(id).tryGet() : nullptr; }

  const std::map<int, float>& floats() const { return floats_; }
  const std::map<int, Vector4>& vectors() const { return vectors_; }
  const std::map<int, Ref<Texture>>& textures() const { return textures_; }

 private:
  std::map<int, float> floats_;
  std::map<int, Vector4> vectors_;
  std::map<int, Ref<Texture>> textures_;
};

}  // namespace engine
