/*
 * Keeps shader-wide values on the current player, in maps keyed by property id. Setters and
 * getters that take a name resolve it with PropertyToID first, so a name and its id reach the same
 * entry. BindMaterial and MaterialFloat read these maps for properties the material itself does
 * not set.
 */
#include "engine/render/global_shader_values.h"

#include "engine/content/shader.h"
#include "engine/core/player.h"
#include "engine/math/color.h"

namespace engine {

GlobalShaderValues* GlobalShaderValues::current() {
  Player* p = Player::currentOrNull();
  return p ? &p->service<GlobalShaderValues>() : nullptr;
}

namespace {
// Goes through Player::current(), whereas GlobalShaderValues::current() returns null without a
// player so that drawing code can carry on.
GlobalShaderValues& values() { return Player::current().service<GlobalShaderValues>(); }
}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) { SetGlobalFloat(PropertyToID(name), value); }
void Shader::SetGlobalFloat(int id, float value) { values().floats[id] = value; }
void Shader::SetGlobalColor(const std::string& name, const Color& value) {
  SetGlobalVector(name, Vector4(value.r, value.g, value.b, value.a));
}
void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
  SetGlobalVector(PropertyToID(name), value);
}
void Shader::SetGlobalVector(int id, const Vector4& value) { values().vectors[id] = value; }
void Shader::SetGlobalMatrix(const std::string& name, const Matrix4x4& value) {
  values().matrices[PropertyToID(name)] = value;
}
void Shader::SetGlobalTexture(const std::string& name, Texture* texture) {
  SetGlobalTexture(PropertyToID(name), texture);
}
void Shader::SetGlobalTexture(int id, Texture* texture) { values().textures[id] = Ref<Texture>(texture); }

float Shader::GetGlobalFloat(const std::string& name) {
  auto& f = values().floats;
  auto it = f.find(PropertyToID(name));
  // A value never set reads as 0, and the lookup uses find so that reading adds no entry, which
  // would otherwise hide a shader's declared default.
  return it == f.end() ? 0.0f : it->second;
}

Vector4 Shader::GetGlobalVector(const std::string& name) {
  auto& v = values().vectors;
  auto it = v.find(PropertyToID(name));
  return it == v.end() ? Vector4() : it->second;
}

Texture* Shader::GetGlobalTexture(const std::string& name) {
  auto& t = values().textures;
  auto it = t.find(PropertyToID(name));
  // Null both for an id never set and for a reference that no longer yields a texture.
  return it == t.end() ? nullptr : it->second.tryGet();
}

}  // namespace engine
