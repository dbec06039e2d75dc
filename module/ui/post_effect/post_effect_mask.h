#pragma once
// Limits a camera's image effects to a mask. This part holds the mask's settings, the shapes
// attached to it, and its materials made from the "Alpha" and "AlphaBlur" shaders of the
// effect bundle. Drawing the mask at a camera event needs command buffers, which the engine
// does not have yet: until then the image step passes the processed image through.

#include <memory>

#include "engine/content/material.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "module/framework/key.h"
#include "module/ui/post_effect/post_effect_base.h"

namespace PostEffect {

class PostEffectMaskRenderer;

class PostEffectMask : public PostEffectBase, public engine::IImageEffect {
 public:
  enum class MaskCaptureMode { BeforeOpaqueEffects = 0, BeforeEffects = 1 };

  class RendererOptions {
   public:
    float opacity = 1.0f;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    float extrude = 0.0f;
    engine::Ref<engine::Texture> texture;
    bool depthTest = true;
    int cullMode = 0;
  };

  float opacity = 0.0f;
  bool invert = false;
  float blur = 0.0f;
  MaskCaptureMode captureMode = MaskCaptureMode::BeforeOpaqueEffects;
  engine::Ref<engine::Texture> fullScreenTexture;
  bool renderersEnabled = true;
  std::shared_ptr<RendererOptions> globalRendererOptions = std::make_shared<RendererOptions>();
  // The attached shapes in set order, by identity.
  engine::OrderedDictionary<kyFramework::Key, engine::Ref<PostEffectMaskRenderer>> maskRenderers;
  engine::Ref<engine::Material> m_alphaClearMaterial;
  engine::Ref<engine::Material> m_alphaBlendMaterial;
  engine::Ref<engine::Material> m_alphaBlurMaterial;
  engine::Ref<engine::Material> m_alphaWriteMaterial;
  engine::Ref<engine::Camera> m_camera;

  void Awake() override;
  void OnEnable() override;
  // The base class's first-frame resource check does not run for the mask.
  void Start() override {}
  void OnDisable() override;

  bool CheckResources() override;
  // The camera event the mask is drawn at: before the opaque image effects (12) or before
  // the image effects (18).
  int GetCBEvent() const { return captureMode == MaskCaptureMode::BeforeOpaqueEffects ? 12 : 18; }
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  static void Destroy(engine::Object* object);

 private:
  void onAlpha(engine::Material* material, bool supported);
};

}  // namespace PostEffect
