/*
 * Holds a material's values in one map per kind, keyed by the integer ids that
 * Shader::PropertyToID gives for names. Setters write the map and call touch, which raises the
 * revision the drawing layer watches. Getters look only at the material's own maps and return a
 * fixed default for a missing id, without asking the shader. The shader is held both as a
 * reference and as a name, and the name serves when the reference yields nothing.
 */
#include "engine/content/material.h"

#include "engine/content/asset_store.h"

namespace engine {

Material::Material(Shader* shader) : shader_(shader) {
  if (shader) shaderName_ = shader->name();
}

// The asset base is built fresh and only its name is carried over, while revision_ starts at 1
// again. Textures and shader are shared with the source through their Refs, not duplicated.
Material::Material(const Material& source)
    : Asset(),
      shaderName_(source.shaderName_),
      shader_(source.shader_),
      renderQueue_(source.renderQueue_),
      floats_(source.floats_),
      vectors_(source.vectors_),
      colorIds_(source.colorIds_),
      matrices_(source.matrices_),
      textures_(source.textures_),
      keywords_(source.keywords_) {
  setName(source.name());
}

Material* Material::Create(Shader* shader) { return AssetStore::current().create<Material>(shader); }

Material* Material::Create(const Material& source) { return AssetStore::current().create<Material>(source); }

int Material::kColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

int Material::kMainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

// The reference must be dropped, since shader() prefers it and would go on returning the old
// shader.
void Material::setShaderName(std::string name) {
  shaderName_ = std::move(name);
  shader_.reset();
  touch();
}

// Without a usable reference the name is looked up on each call, so the result can change as
// shaders come and go.
Shader* Material::shader() const {
  if (Shader* set = shader_.tryGet()) return set;
  return shaderName_.empty() ? nullptr : Shader::Find(shaderName_);
}

// Null clears the name as well; otherwise shader() would find the former shader again by name.
void Material::setShader(Shader* shader) {
  shader_ = Ref<Shader>(shader);
  shaderName_ = shader ? shader->name() : std::string();
  touch();
}

// Any negative value defers to the shader, while 0 is a queue of its own. Without a shader the
// result is 2000.
int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  Shader* s = shader();
  return s ? s->renderQueue() : 2000;
}

// A texture set to null still counts, because SetTexture stores an entry for it.
bool Material::HasProperty(int id) const {
  if (floats_.count(id) || vectors_.count(id) || matrices_.count(id) || textures_.count(id)) return true;
  Shader* s = shader();
  return s && s->properties().is_object() && s->properties().contains(Shader::PropertyName(id));
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(int id, float value) {
  floats_[id] = value;
  touch();
}

Color Material::GetColor(int id) const {
  auto it = vectors_.find(id);
  if (it == vectors_.end()) return Color();
  return Color(it->second.x, it->second.y, it->second.z, it->second.w);
}

void Material::SetColor(int id, const Color& value) {
  vectors_[id] = Vector4(value.r, value.g, value.b, value.a);
  colorIds_[id] = true;
  touch();
}

Vector4 Material::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4() : it->second;
}

// Colours and vectors share one map, so this overwrites a colour of the same id and removes its
// colour mark.
void Material::SetVector(int id, const Vector4& value) {
  vectors_[id] = value;
  colorIds_.erase(id);
  touch();
}

Matrix4x4 Material::GetMatrix(int id) const {
  auto it = matrices_.find(id);
  return it == matrices_.end() ? Matrix4x4::identity() : it->second;
}

void Material::SetMatrix(int id, const Matrix4x4& value) {
  matrices_[id] = value;
  touch();
}

Texture* Material::GetTexture(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.tryGet();
}

void Material::SetTexture(int id, Texture* texture) {
  textures_[id] = Ref<Texture>(texture);
  touch();
}

void Material::EnableKeyword(const std::string& keyword) {
  // insert reports whether the keyword was new, so enabling it twice does not raise the revision.
  if (keywords_.insert(keyword).second) touch();
}

void Material::DisableKeyword(const std::string& keyword) {
  if (keywords_.erase(keyword)) touch();
}

void Material::setShaderKeywords(const std::vector<std::string>& keywords) {
  keywords_ = {keywords.begin(), keywords.end()};
  touch();
}

// Merges into the present values: ids the source lacks stay as they are, and shader, queue and
// keywords are untouched. If the shader declares only _Color, a source holding _Color and _MainTex
// passes on just _Color.
void Material::CopyPropertiesFromMaterial(const Material& source) {
  Shader* s = shader();
  const bool all = !s || !s->properties().is_object() || s->properties().empty();
  // Testing all first keeps a null s from being dereferenced.
  auto declared = [&](int id) { return all || s->properties().contains(Shader::PropertyName(id)); };
  for (auto& [id, v] : source.floats_)
    if (declared(id)) floats_[id] = v;
  for (auto& [id, v] : source.vectors_)
    if (declared(id)) vectors_[id] = v;
  for (auto& [id, v] : source.matrices_)
    if (declared(id)) matrices_[id] = v;
  for (auto& [id, v] : source.textures_)
    if (declared(id)) textures_[id] = v;
  touch();
}

}  // namespace engine
