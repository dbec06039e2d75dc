/*
 * Finds shaders among the current player's assets and answers property queries on a material's
 * tables.
 */
#include "engine/content/material.h"

#include "engine/content/asset_store.h"

namespace engine {

Shader* Shader::Find(const std::string& name) {
  // A linear walk over the store on each call; the first match in store order wins.
  for (Asset* asset : AssetStore::current().all())
    if (auto* shader = dynamic_cast<Shader*>(asset); shader && shader->name() == name)
      return shader;
  return nullptr;
}

bool Material::HasProperty(const std::string& name) const {
  return floats_.ContainsKey(name) || colors_.ContainsKey(name) || vectors_.ContainsKey(name) ||
         textures_.ContainsKey(name);
}

Texture2D* Material::GetTexture(const std::string& name) const {
  const Ref<Texture2D>* texture = textures_.find(name);
  return texture ? texture->tryGet() : nullptr;
}

}  // namespace engine
