/*
 * Keeps UI canvases laid out and their graphics' meshes current. OnEnable enters a canvas in the
 * current player's registry, whose frame pump calls ForceUpdateCanvases; that fits each live root
 * to the screen or its camera, then walks down from it rebuilding dirty graphics. Fitting first
 * takes the scale factor from an enabled CanvasScaler on the same object, then derives size and
 * scale from it. Whether a canvas is a root is worked out from its ancestors at each call, so
 * reparenting or disabling a parent counts from the next pass.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"

namespace engine {

// The enabled canvases of a player, in the order they were enabled; the frame pump keeps
// root canvases over the screen and graphics' meshes current.
struct CanvasRegistry : PlayerService {
  explicit CanvasRegistry(Player& owner) : player(&owner) {
    pump = owner.addFramePump([] { Canvas::ForceUpdateCanvases(); });
  }
  ~CanvasRegistry() override { player->removeFramePump(pump); }

  Player* player;
  Player::PumpId pump;
  std::vector<Ref<Canvas>> canvases;
};

namespace {

CanvasRegistry& registry() { return Player::current().service<CanvasRegistry>(); }

// Depth first, an object before its children. An inactive object cuts off its whole subtree, while
// nested canvases are walked through like any other object, which is why starting at the roots is
// enough.
void rebuildDirtyGraphics(Transform* t) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (Graphic* graphic : go->GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled() && graphic->verticesDirty()) graphic->Rebuild();
  for (int i = 0; i < t->childCount(); ++i) rebuildDirtyGraphics(t->GetChild(i));
}

}  // namespace

void Canvas::setScaleFactor(float factor) {
  // The negated comparison also catches NaN, and isfinite catches infinity; fitScreen and
  // fitCamera divide by this factor.
  if (!(factor > 0.0f) || !std::isfinite(factor)) {
    Debug::LogWarning("A canvas scale factor must be a positive number; it stays " + std::to_string(scaleFactor_) +
                      ".");
    return;
  }
  scaleFactor_ = factor;
}

Canvas* Canvas::parentCanvas() const {
  // Starts above this object, so a second canvas on the same object is not taken for a parent.
  Transform* t = transform() ? transform()->parent() : nullptr;
  for (; t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

// Climbs until a canvas overrides sorting or has no parent. With a root of order 0, a nested
// canvas overriding with 5 and a plain canvas inside that one, the innermost draws with 5.
const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  while (true) {
    Canvas* p = c->parentCanvas();
    if (!p || c->overrideSorting_) return c;
    c = p;
  }
}

RectTransform* Canvas::rectTransform() const { return gameObject() ? gameObject()->EnsureRectTransform() : nullptr; }

void Canvas::Awake() { gameObject()->EnsureRectTransform(); }

void Canvas::OnEnable() {
  CanvasRegistry& r = registry();
  r.canvases.emplace_back(this);
  if (isRootCanvas()) fitScreen();
}

void Canvas::OnDisable() {
  if (auto* r = Player::current().findService<CanvasRegistry>())
    std::erase_if(r->canvases, [&](const Ref<Canvas>& c) { return !c.alive() || c.unsafeGet() == this; });
}

void Canvas::fitScreen() {
  // A world-space canvas keeps the transform it was given.
  if (renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  // A camera-space canvas without a live Camera falls through to the overlay layout below.
  auto* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? dynamic_cast<Camera*>(worldCamera_.tryGet()) : nullptr;
  if (camera) {
    fitCamera(*camera);
    return;
  }
  float width = static_cast<float>(Screen::width());
  float height = static_cast<float>(Screen::height());
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    setScaleFactor(scaler->scaleFactorFor(Vector2(width, height), Screen::dpi()));
  // Read after the scaler has had its say. On a 1600 by 1200 screen a factor of 2 gives an 800 by
  // 600 rectangle scaled by 2 and centred at (800, 600), so it covers the screen with one world
  // unit per pixel.
  float s = scaleFactor_;
  Vector2 size(width / s, height / s);
  rt->setAnchorMin(Vector2(0.5f, 0.5f));
  rt->setAnchorMax(Vector2(0.5f, 0.5f));
  rt->setPivot(Vector2(0.5f, 0.5f));
  rt->setSizeDelta(size);
  rt->setRootSize(size);
  rt->setLocalScale(Vector3(s, s, s));
  rt->setRotation(Quaternion::identity());
  rt->setPosition(Vector3(width / 2.0f, height / 2.0f, 0.0f));
}

std::vector<Canvas*> Canvas::allCanvases() {
  CanvasRegistry& r = registry();
  std::erase_if(r.canvases, [](const Ref<Canvas>& c) { return !c.alive(); });
  std::vector<Canvas*> out;
  for (auto& c : r.canvases)
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

void Canvas::fitCamera(Camera& camera) {
  // The camera's view at the plane distance: its pixels are canvas units times the scale
  // factor, the canvas faces the camera and fills what it sees.
  RectTransform* rt = rectTransform();
  const Rect pixels = camera.pixelRect();
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    setScaleFactor(scaler->scaleFactorFor(Vector2(pixels.width, pixels.height), Screen::dpi()));
  const float s = scaleFactor_;
  // A plane at or before the near clip plane would be cut away, so it is moved just behind it.
  const float distance = planeDistance_ > camera.nearClipPlane ? planeDistance_ : camera.nearClipPlane + 0.01f;
  const float visibleHeight = camera.orthographic
                                  ? 2.0f * camera.orthographicSize
                                  : 2.0f * distance * std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
  // World size of one canvas unit. An orthographic size of 5 shows 10 units; over 1000 pixels with
  // factor 2 that is 0.02, and the 500-unit canvas height times 0.02 is 10 again. A view without
  // height gets 1 instead of a division by zero.
  const float unit = pixels.height > 0 ? visibleHeight / pixels.height * s : 1.0f;
  const Vector2 size(pixels.width / s, pixels.height / s);
  rt->setAnchorMin(Vector2(0.5f, 0.5f));
  rt->setAnchorMax(Vector2(0.5f, 0.5f));
  rt->setPivot(Vector2(0.5f, 0.5f));
  rt->setSizeDelta(size);
  rt->setRootSize(size);
  rt->setLocalScale(Vector3(unit, unit, unit));
  rt->setRotation(camera.transform()->rotation());
  rt->setPosition(camera.transform()->position() + camera.transform()->forward() * distance);
}

void Canvas::ForceUpdateCanvases() {
  CanvasRegistry& r = registry();
  std::erase_if(r.canvases, [](const Ref<Canvas>& c) { return !c.alive(); });
  // A copy, because a canvas enabled or disabled during the loops edits the registry's list.
  auto canvases = r.canvases;
  for (auto& c : canvases)
    if (c.alive() && c->isActiveAndEnabled() && c->isRootCanvas()) c->fitScreen();
  // A second pass, so each root has its size and scale before the first mesh is built.
  for (auto& c : canvases)
    if (c.alive() && c->isActiveAndEnabled() && c->isRootCanvas()) rebuildDirtyGraphics(c->transform());
}

}  // namespace engine
