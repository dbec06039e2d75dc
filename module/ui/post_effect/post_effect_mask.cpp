/*
 * Records and applies a mask that mixes the processed camera image with an unprocessed copy.
 * OnEnable requests the shaders and attaches a command buffer; the materials arrive later through
 * callbacks tied to a request number. Each frame OnPreCull takes a temporary texture, OnPreRender
 * records the mask and the copy into it, and OnRenderImage blends and returns the texture. The
 * flag recorded_ links the last two steps, so that a texture without a recorded copy is never
 * mixed in.
 */
#include "module/ui/post_effect/post_effect_mask.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/graphics.h"
#include "module/ui/post_effect/post_effect_mask_renderer.h"
#include "module/ui/post_effect/uniforms.h"

namespace PostEffect {

namespace {

using engine::BuiltinRenderTextureType;

// At or below this the blur passes are left out, as with the default blur of 0.
constexpr float kBlurThreshold = 0.000001f;

engine::Color maskColor(float opacity) { return engine::Color(1.0f, 1.0f, 1.0f, opacity); }

}  // namespace

void PostEffectMask::Awake() { m_camera = GetComponent<engine::Camera>(); }

void PostEffectMask::OnEnable() {
  // Must come first, because it makes the buffer that is attached below.
  CheckResources();
  // Remembered because captureMode may change while the buffer is attached, and removal has to
  // name the event it was added at.
  m_attachedEvent = GetCBEvent();
  AddAsFirstCommandBuffer(m_camera.tryGet(), m_attachedEvent, m_beforePostFX);
}

void PostEffectMask::OnDisable() {
  // The buffer leaves the camera before DisposeResources disposes of it.
  if (m_beforePostFX)
    if (auto* camera = m_camera.tryGet()) camera->RemoveCommandBuffer(m_attachedEvent, m_beforePostFX);
  RemoveCreatedMaterials();
  // The buffer is made anew at the next enable; a copy taken this frame goes back now.
  DisposeResources();
}

void PostEffectMask::OnDestroy() {
  // After OnDisable this finds no texture and no buffer and does nothing.
  DisposeResources();
  PostEffectBase::OnDestroy();
}

bool PostEffectMask::CheckResources() {
  m_beforePostFX = std::make_shared<engine::CommandBuffer>("PostEffectMask");
  // Raising the number makes loads of an earlier enable stale; each callback carries the number it
  // was started with.
  const unsigned request = ++request_;
  engine::Ref<PostEffectMask> self(this);
  // The two loads are independent and may finish in either order, so the frame steps test the
  // materials they need.
  CreateMaterial(Uniforms::Shader_ABName, "Alpha", [self, request](engine::Material* material, bool supported) {
    auto* mask = self.tryGet();
    if (mask && mask->keepArrival(material, request)) mask->onAlpha(material, supported);
  });
  CreateMaterial(Uniforms::Shader_ABName, "AlphaBlur", [self, request](engine::Material* material, bool supported) {
    auto* mask = self.tryGet();
    if (mask && mask->keepArrival(material, request) && supported) mask->m_alphaBlurMaterial = material;
  });
  // The loads may still be running here, so the result need not reflect their shaders yet.
  return isSupported;
}

// Example: enable makes request 1, disable and enable again make request 2. A material arriving
// for request 1 is then destroyed, while one for request 2 is kept.
bool PostEffectMask::keepArrival(engine::Material* material, unsigned request) {
  if (request == request_ && isActiveAndEnabled()) return true;
  if (material != nullptr) {
    // Removed from the list before it is destroyed, since the entry is found by comparing live
    // pointers.
    std::erase_if(createdMaterials, [&](const engine::Ref<engine::Material>& m) { return m.tryGet() == material; });
    engine::Object::DestroyImmediate(material);
  }
  return false;
}

// Makes three materials from one shader, because clearing, writing and blending need different
// values at the same time. The arrived material serves for clearing; the other two come from
// CreateMaterial, so they are owned and destroyed like it.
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

void PostEffectMask::AddAsFirstCommandBuffer(engine::Camera* camera, engine::CameraEvent event,
                                             const std::shared_ptr<engine::CommandBuffer>& buffer) {
  if (camera == nullptr || !buffer) return;
  // Fetched before the event is emptied. With A and B attached, the event ends up with buffer, A,
  // B.
  auto earlier = camera->GetCommandBuffers(event);
  camera->RemoveCommandBuffers(event);
  camera->AddCommandBuffer(event, buffer);
  for (auto& other : earlier) camera->AddCommandBuffer(event, other);
}

void PostEffectMask::releaseUnprocessed() {
  if (auto* unprocessed = m_unprocessed.tryGet()) engine::RenderTexture::ReleaseTemporary(unprocessed);
  m_unprocessed = nullptr;
  // Cleared with the texture, so the image step cannot take an older recording for this frame's.
  recorded_ = false;
}

void PostEffectMask::DisposeResources() {
  releaseUnprocessed();
  if (m_beforePostFX) m_beforePostFX->Dispose();
  m_beforePostFX.reset();
}

void PostEffectMask::OnPreCull() {
  engine::Material* clear = m_alphaClearMaterial.tryGet();
  engine::Material* write = m_alphaWriteMaterial.tryGet();
  if (clear == nullptr || write == nullptr) return;
  // Gives back a texture left over when the last frame never reached the image step, so at most
  // one is held.
  releaseUnprocessed();
  engine::RenderTexture* unprocessed =
      engine::RenderTexture::GetTemporary(engine::Screen::width(), engine::Screen::height(), 0);
  unprocessed->setName("PostEffectMask_unprocessed");
  m_unprocessed = unprocessed;
  // The mask's own opacity is the background level; the global options' opacity below is what the
  // full-screen texture and the shapes are written with.
  clear->SetColor(Uniforms::_Color, maskColor(opacity));
  // Dereferenced without a test, so globalRendererOptions must stay set while the mask is in use.
  const RendererOptions& global = *globalRendererOptions;
  write->SetColor(Uniforms::_Color, maskColor(global.opacity));
  write->SetFloat(Uniforms::_Extrude, global.extrude);
  write->SetTexture(Uniforms::_MainTex, global.texture.tryGet());
  write->SetFloat(Uniforms::_DepthComp, global.depthTest ? 4.0f : 8.0f);
  write->SetFloat(Uniforms::_CullMode, float(global.cullMode));
  // Follows a captureMode changed at run time by moving the buffer to the new event, again ahead
  // of the others.
  if (GetCBEvent() != m_attachedEvent) {
    if (auto* camera = m_camera.tryGet()) camera->RemoveCommandBuffer(m_attachedEvent, m_beforePostFX);
    m_attachedEvent = GetCBEvent();
    AddAsFirstCommandBuffer(m_camera.tryGet(), m_attachedEvent, m_beforePostFX);
  }
}

void PostEffectMask::OnPreRender() {
  engine::Material* blurMaterial = m_alphaBlurMaterial.tryGet();
  engine::RenderTexture* unprocessed = m_unprocessed.tryGet();
  // The blur material is required even when blur is 0, so no mask is recorded until both shaders
  // have arrived.
  if (blurMaterial == nullptr || !m_beforePostFX) return;
  engine::CommandBuffer& buffer = *m_beforePostFX;
  // Emptied before the checks below, so that an early return does not leave last frame's commands,
  // which name a texture already given back.
  buffer.Clear();
  // The pre-cull step took no copy this frame (its materials are still loading).
  if (unprocessed == nullptr) return;
  engine::Material* clear = m_alphaClearMaterial.tryGet();
  engine::Material* write = m_alphaWriteMaterial.tryGet();
  if (clear == nullptr || write == nullptr) return;
  buffer.Blit(BuiltinRenderTextureType::None, BuiltinRenderTextureType::CurrentActive, clear);
  if (auto* texture = fullScreenTexture.tryGet()) buffer.Blit(texture, BuiltinRenderTextureType::CurrentActive, write);
  if (renderersEnabled) {
    for (const auto& [key, shape] : maskRenderers) {
      PostEffectMaskRenderer* r = shape.tryGet();
      if (r == nullptr || !r->isActiveAndEnabled()) continue;
      recordShape(*r);
    }
  }
  // Comes after the clear, the texture and the shapes, so that the copy carries the finished mask
  // in its alpha.
  buffer.Blit(BuiltinRenderTextureType::CurrentActive, unprocessed);
  if (blur > kBlurThreshold) {
    buffer.GetTemporaryRT(Uniforms::_BlurTempRT, unprocessed->width(), unprocessed->height(), 0);
    blurMaterial->SetFloat(Uniforms::_BlurSize, blur);
    // Pass 0 goes to the temporary and pass 1 comes back, so the result ends in unprocessed, where
    // the image step looks for it.
    buffer.Blit(unprocessed, Uniforms::_BlurTempRT, blurMaterial, 0);
    buffer.Blit(Uniforms::_BlurTempRT, unprocessed, blurMaterial, 1);
    buffer.ReleaseTemporaryRT(Uniforms::_BlurTempRT);
  }
  recorded_ = true;
}

void PostEffectMask::recordShape(PostEffectMaskRenderer& r) {
  engine::CommandBuffer& buffer = *m_beforePostFX;
  engine::Material* write = m_alphaWriteMaterial.tryGet();
  // A shape's own scale counts when it overrides the global options; otherwise the global scale
  // applies.
  const engine::Matrix4x4 scale =
      engine::Matrix4x4::Scale(r.overrideGlobalOptions ? r.scale : globalRendererOptions->scale);
  auto drawMesh = [&](engine::Mesh* mesh, const engine::Matrix4x4& matrix, const engine::MaterialPropertyBlock* props) {
    if (mesh == nullptr) return;
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) buffer.DrawMesh(mesh, matrix, write, sub, -1, props);
  };
  switch (r.mode) {
    case PostEffectMaskRenderer::Mode::UseMeshes: {
      const engine::MaterialPropertyBlock& props = r.materialProps();
      for (const auto& c : r.childMeshes) {
        engine::Transform* transform = c.transform.tryGet();
        if (transform == nullptr) continue;
        // The scale acts first, in the shape's local space, so the shape grows about its own
        // origin. At scale 2 and position 10, a point at local x = 1 lands at 12, not 22.
        const engine::Matrix4x4 matrix = transform->localToWorldMatrix() * scale;
        if (auto* filter = c.meshFilter.tryGet()) drawMesh(filter->sharedMesh.tryGet(), matrix, &props);
        if (auto* skinned = c.skinnedMeshFilter.tryGet()) drawMesh(skinned->sharedMesh.tryGet(), matrix, &props);
      }
      break;
    }
    case PostEffectMaskRenderer::Mode::UseRenderers:
      for (const auto& c : r.childRenderers) {
        engine::Renderer* renderer = c.renderer.tryGet();
        if (renderer == nullptr || !renderer->enabled()) continue;
        // This call takes neither a matrix nor a property block, so the scale and the shape's
        // material properties do not affect this mode.
        for (int sub = 0; sub < c.submeshCount(); ++sub) buffer.DrawRenderer(renderer, write, sub, -1);
      }
      break;
    case PostEffectMaskRenderer::Mode::UseCustomMesh:
      if (engine::Mesh* mesh = r.customMesh.tryGet()) {
        const engine::MaterialPropertyBlock& props = r.materialProps();
        drawMesh(mesh, r.ownTransform()->localToWorldMatrix() * scale, &props);
      }
      break;
  }
}

void PostEffectMask::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  engine::Material* blend = m_alphaBlendMaterial.tryGet();
  engine::RenderTexture* unprocessed = m_unprocessed.tryGet();
  if (blend == nullptr || unprocessed == nullptr || !recorded_) {
    // Nothing to mix with yet (materials loading, or no copy this frame): the processed
    // image passes.
    engine::Graphics::Blit(source, destination);
    releaseUnprocessed();
    return;
  }
  // Inverting swaps the two factors; the recorded mask is the same either way.
  blend->SetFloat(Uniforms::_SrcFactor, invert ? 8.0f : 7.0f);
  blend->SetFloat(Uniforms::_DstFactor, invert ? 7.0f : 8.0f);
  // The processed image is blended onto the unprocessed copy, and that result then goes to the
  // destination; the texture can be released once both are done.
  engine::Graphics::Blit(source, unprocessed, blend);
  engine::Graphics::Blit(unprocessed, destination);
  releaseUnprocessed();
}

void PostEffectMask::Destroy(engine::Object* object) {
  // Qualified because a bare Destroy would call this function again; null and already destroyed
  // objects are ignored.
  if (object != nullptr && object->alive()) engine::Object::Destroy(object);
}

}  // namespace PostEffect
