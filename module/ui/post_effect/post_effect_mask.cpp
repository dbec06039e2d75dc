#include "module/ui/post_effect/post_effect_mask.h"

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "module/ui/post_effect/uniforms.h"

namespace PostEffect {

void PostEffectMask::Awake() { m_camera = GetComponent<engine::Camera>(); }

void PostEffectMask::OnEnable() { CheckResources(); }

void PostEffectMask::OnDisable() { RemoveCreatedMaterials(); }

bool PostEffectMask::CheckResources() {
  engine::Ref<PostEffectMask> self(this);
  CreateMaterial(Uniforms::Shader_ABName, "Alpha", [self](engine::Material* material, bool supported) {
    if (auto* mask = self.tryGet()) mask->onAlpha(material, supported);
  });
  CreateMaterial(Uniforms::Shader_ABName, "AlphaBlur", [self](engine::Material* material, bool supported) {
    auto* mask = self.tryGet();
    if (mask != nullptr && supported) mask->m_alphaBlurMaterial = material;
  });
  return isSupported;
}

void PostEffectMask::onAlpha(engine::Material* material, bool supported) {
  if (!supported || material == nullptr) return;
  engine::Shader* shader = material->shader();
  m_alphaClearMaterial = material;
  material->SetFloat(Uniforms::_ColorMask, 1.0f);
  engine::Material* write = CreateMaterial(shader);
  m_alphaWriteMaterial = write;
  if (write != nullptr) {
    write->SetFloat(Uniforms::_ColorMask, 1.0f);
    write->SetFloat(Uniforms::_SrcFactor, 5.0f);
    write->SetFloat(Uniforms::_DstFactor, 10.0f);
  }
  m_alphaBlendMaterial = CreateMaterial(shader);
}

void PostEffectMask::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // Without the unprocessed copy there is nothing to mix with: the processed image passes.
  engine::Graphics::Blit(source, destination);
}

void PostEffectMask::Destroy(engine::Object* object) {
  if (object != nullptr && object->alive()) engine::Object::Destroy(object);
}

}  // namespace PostEffect
