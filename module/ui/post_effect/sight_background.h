#pragma once
// A full-screen effect drawn with one material, made from the "SightBackground" shader of
// the effect bundle; until that material exists the camera image passes through unchanged.

#include "engine/content/material.h"
#include "engine/content/shader.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/image_effect.h"
#include "module/ui/post_effect/post_effect_base.h"

namespace PostEffect {

class SightBackground : public PostEffectBase, public engine::IImageEffect {
 public:
  engine::Ref<engine::Material> ccMaterial;
  engine::Ref<engine::Shader> sightBackgroundShader;
  engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

  bool CheckResources() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace PostEffect
