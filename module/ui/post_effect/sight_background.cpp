/*
 * Requests a material through CheckResources, whose callback stores it, and draws the image with
 * whatever material is stored at that moment.
 */
#include "module/ui/post_effect/sight_background.h"

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "module/ui/post_effect/uniforms.h"

namespace PostEffect {

bool SightBackground::CheckResources() {
  // The callback holds a reference it tests first, so a material arriving after the effect is gone
  // is ignored.
  engine::Ref<SightBackground> self(this);
  CreateMaterial(Uniforms::Shader_ABName, "SightBackground", [self](engine::Material* material, bool) {
    if (auto* effect = self.tryGet()) effect->ccMaterial = material;
  });
  return isSupported;
}

void SightBackground::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (auto* material = ccMaterial.tryGet())
    engine::Graphics::Blit(source, destination, material);
  else
    engine::Graphics::Blit(source, destination);
}

}  // namespace PostEffect
