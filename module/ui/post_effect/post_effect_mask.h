#pragma once
// Limits a camera's image effects to a mask. Before the camera culls, it takes a temporary
// texture for the unprocessed image and sets its materials' values; before it renders, it
// records its command buffer: the mask drawn into the alpha of the camera image (a clear to
// the mask's opacity, a full-screen texture, then its shapes) and a copy of that image with
// the mask into the temporary, blurred by choice. The camera runs the buffer at the chosen
// event; after the image effects before it, the image step mixes the processed image with
// the unprocessed copy by the mask's alpha.

#include <memory>

#include "engine/content/material.h"
#include "engine/content/render_state.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/camera_callbacks.h"
#include "engine/render/command_buffer.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_texture.h"
#include "module/framework/key.h"
#include "module/ui/post_effect/post_effect_base.h"

namespace PostEffect {

class PostEffectMaskRenderer;

class PostEffectMask : public PostEffectBase, public engine::IImageEffect, public engine::ICameraCallbacks {
 public:
  enum class MaskCaptureMode { BeforeOpaqueEffects = 0, BeforeEffects = 1 };

  class RendererOptions {
   public:
    float opacity = 1.0f;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    float extrude = 0.0f;
    engine::Ref<engine::Texture> texture;
    bool depthTest = true;
    engine::CullMode cullMode = engine::CullMode::Off;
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
  engine::CameraEvent m_attachedEvent = engine::CameraEvent::BeforeImageEffectsOpaque;
  std::shared_ptr<engine::CommandBuffer> m_beforePostFX;
  engine::Ref<engine::RenderTexture> m_unprocessed;

  void Awake() override;
  void OnEnable() override;
  // The base class's first-frame resource check does not run for the mask.
  void Start() override {}
  void OnDisable() override;
  void OnDestroy() override;

  bool CheckResources() override;
  // The camera event the mask is drawn at: before the opaque image effects (12) or before
  // the image effects (18).
  engine::CameraEvent GetCBEvent() const {
    return captureMode == MaskCaptureMode::BeforeOpaqueEffects ? engine::CameraEvent::BeforeImageEffectsOpaque
                                                               : engine::CameraEvent::BeforeImageEffects;
  }
  // Puts buffer at the event ahead of the buffers already there, which keep their order.
  static void AddAsFirstCommandBuffer(engine::Camera* camera, engine::CameraEvent event,
                                      const std::shared_ptr<engine::CommandBuffer>& buffer);
  void DisposeResources();

  void OnPreCull() override;
  void OnPreRender() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  static void Destroy(engine::Object* object);

 private:
  void onAlpha(engine::Material* material, bool supported);
  void recordShape(PostEffectMaskRenderer& shape);
  // Whether a material that arrives now belongs to the current request; a stale one (the
  // mask was disabled, or enabled again since) is destroyed.
  bool keepArrival(engine::Material* material, unsigned request);
  void releaseUnprocessed();

  // Counts the resource requests: arrivals answer the one they were made for.
  unsigned request_ = 0;
  // Set when this frame's buffer was recorded with m_unprocessed: only then does the image
  // step have an unprocessed copy to mix with.
  bool recorded_ = false;
};

}  // namespace PostEffect
