// Draws UI canvases. Each canvas that sorts on its own (a root canvas, or a nested one that
// overrides sorting) is one draw list: its graphics in hierarchy order, each with the
// material its modifiers give, the texture it shows, its canvas group alpha and the
// rectangle masks above it (a scissor). A stencil mask's graphic draws again with its pop
// material after its children. Graphics that share material, texture and clip go into one
// draw call when nothing drawn between them overlaps. A list whose content did not change
// since the last frame draws from the buffers it has (no mesh rebuilt, nothing uploaded).

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_statistics.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/graphics.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

struct Item {
  const Graphic* graphic;
  Material* material;
  Texture* texture;
  std::optional<Rect> clip;  // world space
  float alpha;
  Matrix4x4 model;
  Rect bounds;   // world space, for batching
  bool barrier;  // stencil work: nothing moves across it
};

struct Batch {
  Material* material;
  Texture* texture;
  std::optional<Rect> clip;
  std::vector<std::uint32_t> indices;
  std::vector<Rect> bounds;
  bool barrier;
  std::size_t first = 0, count = 0;
};

struct DrawList {
  std::uint64_t signature = 0;
  GpuMesh mesh;
  std::vector<Batch> batches;
  int framesUnused = 0;
};

struct CanvasDrawing : PlayerService {
  explicit CanvasDrawing(Player&) {}
  std::map<int, std::unique_ptr<DrawList>> lists;  // by sorting canvas instance id
  CanvasStatistics statistics;
};

std::uint64_t mix(std::uint64_t h, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

template <class T>
std::uint64_t mix(std::uint64_t h, const T& value) {
  return mix(h, &value, sizeof value);
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
  const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

Rect worldBounds(const Graphic& g, const Matrix4x4& model) {
  const auto& vertices = g.mesh().vertices();
  if (vertices.empty()) return Rect();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const auto& v : vertices) {
    const Vector3 p = model.MultiplyPoint3x4(v.position);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool sortsOnItsOwn(const Canvas* c) { return c->isRootCanvas() || c->overrideSorting(); }

// The items of one sorting canvas, in drawing order.
void collect(Transform* t, const Canvas* owner, std::optional<Rect> clip, std::vector<Item>& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (Canvas* c : go->GetComponents<Canvas>())
    if (c != owner && c->isActiveAndEnabled() && sortsOnItsOwn(c)) return;  // drawn as its own list
  for (RectMask2D* m : go->GetComponents<RectMask2D>())
    if (m->isActiveAndEnabled()) clip = intersect(clip, m->worldRect());
  std::vector<const Graphic*> pops;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    if (auto* m = dynamic_cast<MaskableGraphic*>(g)) m->recalculateStencil = true;
    Material* material = g->materialForRendering().tryGet();
    const Matrix4x4 model = g->transform()->localToWorldMatrix();
    const Rect bounds = worldBounds(*g, model);
    CanvasRenderer& renderer = const_cast<Graphic*>(g)->canvasRenderer();
    const bool stencil = renderer.popMaterialCount() > 0 && g->GetComponent<Mask>();
    // A graphic wholly outside its rectangle masks is culled; stencil work never is.
    renderer.cull = clip && !stencil && !overlaps(*clip, bounds) && g->mesh().currentVertCount() > 0;
    if (renderer.cull || g->mesh().currentIndexCount() == 0) {
      if (!stencil) continue;
    }
    out.push_back({g, material, g->mainTexture(), clip, CanvasGroup::alphaFor(go), model, bounds, stencil});
    if (stencil) pops.push_back(g);
  }
  for (int i = 0; i < t->childCount(); ++i) collect(t->GetChild(i), owner, clip, out);
  for (const Graphic* g : pops)
    for (int p = 0; p < g->canvasRenderer().popMaterialCount(); ++p)
      if (Material* pop = g->canvasRenderer().GetPopMaterial(p)) {
        Item item{g,
                  pop,
                  g->mainTexture(),
                  clip,
                  CanvasGroup::alphaFor(go),
                  g->transform()->localToWorldMatrix(),
                  worldBounds(*g, g->transform()->localToWorldMatrix()),
                  true};
        out.push_back(item);
      }
}

std::uint64_t signatureOf(const std::vector<Item>& items) {
  std::uint64_t h = 1469598103934665603ull;
  for (const Item& i : items) {
    h = mix(h, i.graphic);
    h = mix(h, i.graphic->meshRevision());
    h = mix(h, i.material);
    h = mix(h, i.texture);
    h = mix(h, i.alpha);
    h = mix(h, i.model.values);
    const bool clipped = bool(i.clip);
    h = mix(h, clipped);
    if (clipped) h = mix(h, *i.clip);
  }
  return h;
}

bool sameKey(const Batch& b, const Item& i) {
  if (b.barrier || i.barrier || b.material != i.material || b.texture != i.texture) return false;
  if (bool(b.clip) != bool(i.clip)) return false;
  return !b.clip || (b.clip->x == i.clip->x && b.clip->y == i.clip->y && b.clip->width == i.clip->width &&
                     b.clip->height == i.clip->height);
}

// Vertices in world space with the group alpha applied; batches with their indices.
void build(const std::vector<Item>& items, DrawList& list) {
  std::vector<GpuVertex> vertices;
  list.batches.clear();
  for (const Item& item : items) {
    const auto base = std::uint32_t(vertices.size());
    for (const UIVertex& v : item.graphic->mesh().vertices()) {
      UIVertex w = v;
      w.position = item.model.MultiplyPoint3x4(v.position);
      w.color.a = std::uint8_t(std::lround(float(v.color.a) * std::clamp(item.alpha, 0.0f, 1.0f)));
      vertices.push_back(ToGpuVertex(w));
    }
    // The latest batch of the same kind takes the item when no batch after it holds
    // anything the item overlaps (and no stencil work lies between).
    Batch* target = nullptr;
    for (auto b = list.batches.rbegin(); b != list.batches.rend(); ++b) {
      if (sameKey(*b, item)) {
        target = &*b;
        break;
      }
      if (b->barrier || item.barrier) break;
      bool hit = false;
      for (const Rect& r : b->bounds)
        if (overlaps(r, item.bounds)) {
          hit = true;
          break;
        }
      if (hit) break;
    }
    if (!target) {
      list.batches.push_back({item.material, item.texture, item.clip, {}, {}, item.barrier});
      target = &list.batches.back();
    }
    target->bounds.push_back(item.bounds);
    for (int index : item.graphic->mesh().indices()) target->indices.push_back(base + std::uint32_t(index));
  }
  std::vector<std::uint32_t> indices;
  for (Batch& b : list.batches) {
    b.first = indices.size();
    b.count = b.indices.size();
    indices.insert(indices.end(), b.indices.begin(), b.indices.end());
    b.indices.clear();
    b.indices.shrink_to_fit();
  }
  list.mesh.upload(vertices, indices);
}

// The scissor box in the target's pixels of a world-space rectangle.
void scissorFor(const Rect& world, Camera* camera, bool projected, const RenderTexture& target) {
  float x0 = world.xMin(), y0 = world.yMin(), x1 = world.xMax(), y1 = world.yMax();
  if (projected && camera) {
    const Vector3 corners[4] = {camera->WorldToScreenPoint(Vector3(world.xMin(), world.yMin(), 0)),
                                camera->WorldToScreenPoint(Vector3(world.xMin(), world.yMax(), 0)),
                                camera->WorldToScreenPoint(Vector3(world.xMax(), world.yMax(), 0)),
                                camera->WorldToScreenPoint(Vector3(world.xMax(), world.yMin(), 0))};
    x0 = y0 = 1e30f, x1 = y1 = -1e30f;
    for (const auto& c : corners)
      x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  const GLint sx = GLint(std::lround(std::clamp(x0, 0.0f, float(target.width()))));
  const GLint sy = GLint(std::lround(std::clamp(y0, 0.0f, float(target.height()))));
  const GLint ex = GLint(std::lround(std::clamp(x1, 0.0f, float(target.width()))));
  const GLint ey = GLint(std::lround(std::clamp(y1, 0.0f, float(target.height()))));
  glScissor(sx, sy, std::max(0, ex - sx), std::max(0, ey - sy));
}

void drawList(Canvas& canvas, Camera* camera, RenderTexture& target, CanvasDrawing& drawing) {
  std::vector<Item> items;
  collect(canvas.transform(), &canvas, std::nullopt, items);
  auto& slot = drawing.lists[canvas.GetInstanceID()];
  if (!slot) slot = std::make_unique<DrawList>();
  slot->framesUnused = 0;
  const std::uint64_t signature = signatureOf(items);
  if (signature != slot->signature || slot->mesh.uploads() == 0) {
    build(items, *slot);
    slot->signature = signature;
    ++drawing.statistics.rebuilds;
  }
  // Canvases a camera draws (world space, or camera space laid before it) go through its
  // view; overlays map canvas units to the screen's pixels.
  const bool world = camera && canvas.rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay;
  DrawTransforms t;
  if (world) {
    t.view = camera->worldToCameraMatrix();
    t.projection = camera->projectionMatrix();
  } else {
    t.projection = Camera::Ortho(0, float(Screen::width()), 0, float(Screen::height()), -100000.0f, 100000.0f);
  }
  glFrontFace(GL_CW);
  // Scissor stays on for the camera's viewport; rectangle masks narrow it per batch.
  GLint viewport[4];
  glGetIntegerv(GL_SCISSOR_BOX, viewport);
  const bool scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);
  for (const Batch& b : slot->batches) {
    if (b.count == 0) continue;
    if (b.clip) {
      glEnable(GL_SCISSOR_TEST);
      scissorFor(*b.clip, camera, world, target);
    } else if (scissorWasOn) {
      glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    BindMaterial(b.material, t, true, b.texture);
    slot->mesh.draw(b.first, b.count);
    Graphics::countDrawCall();
    ++drawing.statistics.drawCalls;
  }
  if (scissorWasOn) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

Camera* cameraOf(const Canvas& root) { return dynamic_cast<Camera*>(root.worldCameraObject()); }

}  // namespace

CanvasStatistics& CanvasStatistics::current() { return Player::current().service<CanvasDrawing>().statistics; }

void DrawCanvases(Camera* camera, RenderTexture& target) {
  Canvas::ForceUpdateCanvases();
  auto& drawing = Player::current().service<CanvasDrawing>();
  // The sorting canvases of this pass, by sorting order (stable: the order they were enabled).
  std::vector<Canvas*> lists;
  for (Canvas* c : Canvas::allCanvases()) {
    if (!sortsOnItsOwn(c)) continue;
    Canvas* root = c->rootCanvas();
    Camera* drawnBy = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : cameraOf(*root);
    if (root->renderMode() == RenderMode::WorldSpace && !drawnBy) continue;  // no camera, not drawn
    if (drawnBy != camera) continue;
    lists.push_back(c);
  }
  std::stable_sort(lists.begin(), lists.end(),
                   [](Canvas* a, Canvas* b) { return a->renderSortingOrder() < b->renderSortingOrder(); });
  target.Create();
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  if (!camera) glViewport(0, 0, target.width(), target.height());
  for (Canvas* c : lists) drawList(*c, camera, target, drawing);
  if (!camera) {
    // Lists of canvases that are gone are let go once no pass has used them for a while.
    for (auto it = drawing.lists.begin(); it != drawing.lists.end();)
      it = ++it->second->framesUnused > 120 ? drawing.lists.erase(it) : std::next(it);
  }
}

}  // namespace engine
