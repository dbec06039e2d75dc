/*
 * Keeps a renderer's material slots and the private copies made from them. The slots in materials_
 * are what the getters return, while owned_ lists just the copies this renderer must destroy. The
 * instanced_ flag decides whether material() and materials() still have to copy; setting shared
 * materials clears it.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine {

void Renderer::destroyNow() {
  releaseInstances();
  Component::destroyNow();
}

bool Renderer::isVisible() const { return enabled_ && alive() && gameObject() && gameObject()->activeInHierarchy(); }

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().tryGet(); }

void Renderer::setSharedMaterial(Material* material) {
  releaseInstances();
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = Ref<Material>(material);
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> out;
  for (const auto& m : materials_) out.push_back(m.tryGet());
  return out;
}

void Renderer::setSharedMaterials(const std::vector<Material*>& materials) {
  releaseInstances();
  materials_.clear();
  for (Material* m : materials) materials_.emplace_back(m);
}

void Renderer::instance() {
  if (instanced_) return;
  // Set even when the slots are empty or null, so copying is attempted once until releaseInstances
  // resets the flag.
  instanced_ = true;
  for (auto& slot : materials_) {
    Material* source = slot.tryGet();
    if (!source) continue;
    Material* copy = Material::Create(*source);
    copy->setName(source->name() + " (Instance)");
    slot = Ref<Material>(copy);
    owned_.push_back(slot);
  }
}

void Renderer::releaseInstances() {
  for (auto& m : owned_)
    if (m.alive()) Object::Destroy(m.unsafeGet());
  owned_.clear();
  instanced_ = false;
}

Material* Renderer::material() {
  instance();
  return sharedMaterial();
}

void Renderer::setMaterial(Material* material) {
  // A material set as the instance is used as it is: the renderer does not own it.
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = Ref<Material>(material);
  // With the flag set, the next material() returns this very material instead of a copy of it.
  instanced_ = true;
}

std::vector<Material*> Renderer::materials() {
  instance();
  return sharedMaterials();
}

}  // namespace engine
