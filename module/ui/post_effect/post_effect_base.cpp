/*
 * Gives camera effects their shader loading, material ownership and device checks. A named shader
 * is loaded through the resource manager, turned into a material by the second CreateMaterial, and
 * handed to the callback. Materials made there are listed in createdMaterials until
 * RemoveCreatedMaterials destroys them. Failed checks clear isSupported and disable the component.
 */
#include "module/ui/post_effect/post_effect_base.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"
#include "module/content/resource_manager.h"
#include "module/framework/pelmar_log.h"

namespace PostEffect {

std::string PostEffectBase::Describe(const engine::Object& object) {
  return object.name() + " (" + object.typeName() + ")";
}

std::string PostEffectBase::ToString() const { return Describe(*this); }

bool PostEffectBase::CheckResources() {
  engine::Debug::LogWarning("CheckResources () for " + ToString() + " should be overwritten.");
  return isSupported;
}

void PostEffectBase::CreateMaterial(const std::string& abName, const std::string& shaderName,
                                    MaterialCallback callback) {
  // The shader is asked of the resource manager's instance: without one the caller gets a
  // null reference.
  auto* resources = Manager::ResourceManager::Instance();
  if (resources == nullptr) engine::throwNullReference();
  // The callback holds a Ref rather than this, since the load can outlive the effect.
  engine::Ref<PostEffectBase> self(this);
  resources->LoadAsset<engine::Shader>(abName, shaderName, [self, callback](engine::Shader* shader) {
    // The effect may be gone by the time its shader arrives.
    PostEffectBase* effect = self.tryGet();
    if (effect == nullptr || shader == nullptr || !callback) return;
    engine::Material* material = effect->CreateMaterial(shader);
    // For an unsupported shader the material is null and the flag false, so callbacks must accept
    // a null material.
    callback(material, engine::ShaderProgram::Supported(shader));
  });
}

engine::Material* PostEffectBase::CreateMaterial(engine::Shader* shader) {
  // A missing or destroyed shader just warns; the effect stays enabled, unlike in the unsupported
  // case below.
  if (shader == nullptr || !shader->alive()) {
    Pelmar_log::w("Missing shader in " + ToString());
    return nullptr;
  }
  if (!engine::ShaderProgram::Supported(shader)) {
    setEnabled(false);
    isSupported = false;
    ReportAutoDisable();
    Pelmar_log::w("The shader " + Describe(*shader) + " on effect " + ToString() +
                  " is not supported on this platform!");
    return nullptr;
  }
  engine::Material* material = engine::Material::Create(shader);
  // The effect owns the material: pointers to it end with RemoveCreatedMaterials.
  createdMaterials.emplace_back(material);
  return material;
}

void PostEffectBase::NotSupported() {
  setEnabled(false);
  isSupported = false;
}

bool PostEffectBase::CheckSupport(bool needDepth) {
  // Each check starts afresh and forgets an earlier failure, but it does not enable a component
  // that was disabled.
  isSupported = true;
  supportHDRTextures = engine::RenderTexture::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGBHalf);
  // Compute shaders are not part of the device's feature set.
  supportDX11 = false;
  if (needDepth) {
    if (!engine::RenderTexture::SupportsRenderTextureFormat(engine::RenderTextureFormat::Depth)) {
      NotSupported();
      return false;
    }
    // Or-ed in, so modes already set on the camera remain.
    if (auto* camera = GetComponent<engine::Camera>()) camera->depthTextureMode |= 1;
  }
  return true;
}

bool PostEffectBase::CheckSupport(bool needDepth, bool needHdr) {
  // Must run first, as it sets the supportHDRTextures value tested next.
  if (!CheckSupport(needDepth)) return false;
  if (needHdr && !supportHDRTextures) {
    NotSupported();
    return false;
  }
  return true;
}

void PostEffectBase::ReportAutoDisable() {
  Pelmar_log::w("The image effect " + ToString() + " has been disabled as it's not supported on the current platform.");
}

void PostEffectBase::RemoveCreatedMaterials() {
  for (auto& material : createdMaterials) engine::Object::DestroyImmediate(material);
  // Emptying the list makes a second call do nothing, which matters when both disabling and
  // destruction call this.
  createdMaterials.clear();
}

}  // namespace PostEffect
