/*
 * Draws a frame: clears the game view, draws the cameras in order, then lays the overlay canvases
 * on top. A camera's pass sorts its renderers once and draws opaque items, command buffers,
 * transparent items and canvases into one target. When the camera has image effects that target is
 * a temporary, handed from effect to effect until the last one gets the final texture. The
 * viewport, transform and mesh helpers outside the unnamed namespace also serve CommandBuffer, so
 * recorded draws follow the same rules.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <memory>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_callbacks.h"
#include "engine/render/command_buffer.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image_effect.h"
#include "engine/render/material_binding.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Kept as a player service, so each player has its own game view.
struct GameViewTarget : PlayerService {
  explicit GameViewTarget(Player&) {}
  std::unique_ptr<RenderTexture> texture;
};

// An inactive object ends the walk for its whole subtree. Parents are added before their children,
// and the stable sort later keeps that order for ties.
void collectRenderers(GameObject* object, std::vector<Renderer*>& out) {
  if (!object->activeInHierarchy()) return;
  for (auto* r : object->GetComponents<Renderer>())
    if (r->enabled()) out.push_back(r);
  Transform* t = object->transform();
  for (int i = 0; i < t->childCount(); ++i) collectRenderers(t->GetChild(i)->gameObject(), out);
}

// The scissor set by BindCameraViewport is still on, and glClear obeys it, so only this camera's
// viewport is cleared and others sharing the target keep theirs.
void clear(const Camera& camera) {
  GLbitfield bits = 0;
  if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
    // There is no sky here: a sky clears to the background colour as well.
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (camera.clearFlags != CameraClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  if (!bits) return;
  // glClear also obeys the write masks. A material that left one off would otherwise leave old
  // colour, depth or stencil values behind.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearStencil(0);
  glClearDepthf(1.0f);
  glClear(bits);
}

// One sub-mesh to draw. The pointers are borrowed and meant for a single camera pass.
struct RendererItem {
  Renderer* renderer;
  Mesh* mesh;
  Material* material;
  int subMesh;
  int queue;
  float distance;
};

// The camera's renderers in drawing order: by queue, sorting order, then opaque front to
// back and transparent back to front.
std::vector<RendererItem> sortedRenderers(const Camera& camera) {
  std::vector<Renderer*> renderers;
  for (GameObject* root : Player::current().rootObjects()) collectRenderers(root, renderers);
  std::vector<RendererItem> items;
  const Matrix4x4 view = camera.worldToCameraMatrix();
  for (Renderer* r : renderers) {
    // One bit per layer: a mask of 5 (binary 101) draws layers 0 and 2, and -1 draws all of them.
    if (!(camera.cullingMask & (1 << r->gameObject()->layer()))) continue;
    Mesh* mesh = r->drawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    // The view looks down -z, so a renderer 10 units ahead has z = -10 and distance 10. The
    // transform's position is measured, not the mesh's extent.
    const float distance = -view.MultiplyPoint(r->transform()->position()).z;
    auto materials = r->sharedMaterials();
    // Sub-meshes and materials pair up by index and the shorter list decides: three sub-meshes
    // with two materials give two items.
    for (int s = 0; s < mesh->subMeshCount() && s < int(materials.size()); ++s) {
      Material* m = materials[std::size_t(s)];
      items.push_back({r, mesh, m, s, m ? m->renderQueue() : 2000, distance});
    }
  }
  // Both queues are equal by the last comparison, so testing a's alone is enough. Transparent
  // items at distances 5 and 9 draw 9 first. Full ties keep hierarchy order, so they do not swap
  // between frames.
  std::stable_sort(items.begin(), items.end(), [](const RendererItem& a, const RendererItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.queue <= kLastOpaqueQueue ? a.distance < b.distance : a.distance > b.distance;
  });
  return items;
}

// Draws the items whose queue is opaque (or not), each in every pass of its material.
void drawRenderers(const Camera& camera, const std::vector<RendererItem>& items, bool opaque) {
  glFrontFace(GL_CW);
  for (const RendererItem& item : items) {
    // The two calls for a camera share one list, and each item passes this test in exactly one of
    // them.
    if ((item.queue <= kLastOpaqueQueue) != opaque) continue;
    DrawTransforms t = CameraTransforms(camera);
    // Read at draw time: a renderer moved in OnPreRender draws at its new place, though it was
    // sorted by the old one.
    t.model = item.renderer->transform()->localToWorldMatrix();
    DrawMeshNow(*item.mesh, item.subMesh, item.material, -1, t, nullptr);
  }
}

void runCallbacks(Camera& camera, void (ICameraCallbacks::*step)()) {
  for (auto& c : camera.gameObject()->components()) {
    auto* callbacks = dynamic_cast<ICameraCallbacks*>(c.get());
    auto* behaviour = dynamic_cast<Behaviour*>(c.get());
    // A component that is not a Behaviour has no enabled state, so being alive is enough.
    if (!callbacks || !c->alive() || (behaviour && !behaviour->isActiveAndEnabled())) continue;
    try {
      (callbacks->*step)();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

// Component order is the order of the chain: the first effect's result is the second's source.
std::vector<IImageEffect*> imageEffects(const Camera& camera) {
  std::vector<IImageEffect*> out;
  for (auto& c : camera.gameObject()->components()) {
    auto* effect = dynamic_cast<IImageEffect*>(c.get());
    auto* behaviour = dynamic_cast<Behaviour*>(c.get());
    if (effect && c->alive() && (!behaviour || behaviour->isActiveAndEnabled())) out.push_back(effect);
  }
  return out;
}

}  // namespace

// The scissor repeats the viewport's box because glViewport alone does not limit glClear. The box
// is in pixels of the camera's own target, so any other target passed in must have the same size.
void BindCameraViewport(const Camera& camera, RenderTexture& target) {
  target.Bind();
  Rect r = camera.pixelRect();
  const GLint x = GLint(std::lround(r.x)), y = GLint(std::lround(r.y));
  const GLsizei w = GLsizei(std::lround(r.width)), h = GLsizei(std::lround(r.height));
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
}

DrawTransforms CameraTransforms(const Camera& camera) {
  DrawTransforms t;
  t.view = camera.worldToCameraMatrix();
  t.projection = camera.projectionMatrix();
  return t;
}

void DrawMeshNow(Mesh& mesh, int subMesh, const Material* material, int pass, const DrawTransforms& transforms,
                 const MaterialPropertyBlock* block) {
  // A sub-mesh out of range draws nothing rather than failing.
  if (mesh.vertices.empty() || subMesh < 0 || subMesh >= mesh.subMeshCount()) return;
  MeshUpload& upload = UploadMesh(mesh);
  glFrontFace(GL_CW);
  const auto& range = upload.ranges[std::size_t(subMesh)];
  const int passes = PassesToDraw(material, pass);
  for (int i = 0; i < passes; ++i) {
    // With pass -1 and a count of 3 this binds passes 0, 1 and 2; a pass of 0 or more is bound as
    // given.
    BindMaterial(material, transforms, false, nullptr, pass < 0 ? i : pass, block);
    upload.gpu.draw(range.first, range.second);
    Graphics::countDrawCall();
  }
}

// A change of screen size destroys the old texture, so a reference from an earlier call is good
// only while the size stays the same.
RenderTexture& FrameRenderer::gameView() {
  auto& view = Player::current().service<GameViewTarget>();
  const int w = Screen::width(), h = Screen::height();
  if (!view.texture || view.texture->width() != w || view.texture->height() != h) {
    view.texture = std::make_unique<RenderTexture>(w, h, 24, RenderTextureFormat::ARGB32);
    view.texture->setName("Game View");
  }
  return *view.texture;
}

void FrameRenderer::renderCamera(Camera& camera) {
  GraphicsDevice::instance();
  runCallbacks(camera, &ICameraCallbacks::OnPreCull);
  // Sorted between the two steps: a renderer enabled in OnPreCull is drawn this time, one enabled
  // in OnPreRender is too late for this pass.
  auto items = sortedRenderers(camera);
  runCallbacks(camera, &ICameraCallbacks::OnPreRender);
  RenderTexture* final = camera.targetTexture();
  if (!final) final = &gameView();
  auto effects = imageEffects(camera);
  RenderTexture* target = final;
  if (!effects.empty()) target = RenderTexture::GetTemporary(final->width(), final->height(), 24);
  BindCameraViewport(camera, *target);
  clear(camera);
  drawRenderers(camera, items, true);
  camera.ExecuteCommandBuffers(CameraEvent::BeforeImageEffectsOpaque, *target);
  drawRenderers(camera, items, false);
  DrawCanvases(&camera, *target);
  camera.ExecuteCommandBuffers(CameraEvent::BeforeImageEffects, *target);
  // Effects work on the whole texture, not just the camera's viewport.
  glDisable(GL_SCISSOR_TEST);
  if (effects.empty()) return;
  RenderTexture* source = target;
  // With three effects the images go temporary A to B, B to C, C to final. Each source is released
  // once its effect has run; final is never a source, so it is never released.
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    RenderTexture* destination = last ? final : RenderTexture::GetTemporary(final->width(), final->height(), 24);
    RenderTexture::setActive(destination);
    try {
      effects[i]->OnRenderImage(source, destination);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    RenderTexture::ReleaseTemporary(source);
    source = destination;
  }
  RenderTexture::setActive(nullptr);
}

void FrameRenderer::renderFrame() {
  GraphicsDevice& device = GraphicsDevice::instance();
  RenderTexture& view = gameView();
  // The screen starts black: what no camera's viewport covers stays so.
  view.Bind();
  // A scissor left on would confine the clear below to its box.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (Camera* camera : Camera::allCameras()) renderCamera(*camera);
  // Overlays draw over every camera with a stencil of their own.
  view.Bind();
  glStencilMask(0xFF);
  // Only the stencil is cleared, so the cameras' colours stay beneath the overlays.
  glClear(GL_STENCIL_BUFFER_BIT);
  DrawCanvases(nullptr, view);
  device.sweep();
  ForgetDestroyedMeshes();
}

}  // namespace engine
